/*
 * Holds the assets from which the root container is composed and the one switch that must be set
 * early. The assets are shared pointers, and the container receives these same pointers, so a
 * change made through a field is seen by everyone who is given the asset.
 */
#pragma once

#include <memory>

#include "core/ioc/GlobalContext.h"
#include "engine/assets/Template.h"
#include "game/abtest/ABTestConfig.h"
#include "game/content/ElementSets.h"
#include "game/scenes/BuildGameScenesData.h"
#include "game/settings/FishConfigSO.h"
#include "game/version/AppSemanticVersion.h"

namespace App::Boot {

/// The composition of everything that lives for the whole run.
class ProjectContext : public Halvor::IOC::Injector::GlobalContext {
public:
    static void Describe(TypeTable<ProjectContext>& type);

    /// Forces the A/B category. Call it before the boot scene starts.
    void OverrideCategory(Extension::ABTestCategory category) { _abTestConfig->Override(category); }

protected:
    void Initialize(Halvor::IOC::ContextBuilder& builder) override;

private:
    // Const because it only reads the fields; all that changes is the builder.
    void InstallScriptableInstances(Halvor::IOC::ContextBuilder& builder) const;

    std::shared_ptr<Scriptable::Registry::QuestSet> _questSet;
    std::shared_ptr<Scriptable::Registry::LureSet> _lureSet;
    std::shared_ptr<Scriptable::Registry::FishingLocationSet> _locationSet;
    std::shared_ptr<Scriptable::Registry::FishSet> _fishSet;
    std::shared_ptr<Data::Config::FishConfigSO> _defaultFishConfig;
    // Its instance must carry an `AudioRuntimePlayer`, which `Initialize` looks up and registers.
    std::shared_ptr<Engine::Template> _audioPlayer;
    std::shared_ptr<Scriptable::Scene::BuildGameScenesData> _scenesData;
    std::shared_ptr<Data::Config::AppSemanticVersion> _appSemanticVersion;
    // `OverrideCategory` writes into this object, so the field must be set before that call.
    std::shared_ptr<Data::Config::ABTestConfig> _abTestConfig;
};

}  // namespace App::Boot
