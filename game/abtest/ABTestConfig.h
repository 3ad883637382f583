/*
 * Holds the settings of the A/B test as an asset, behind an interface that ABTestService reads.
 * The service looks at the override first; without it, a stored category is kept or a new one is
 * drawn from the available ones. The installers are filtered by category when asked for.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/extensions/game/ABTestableSOInstaller.h"
#include "engine/assets/Asset.h"

namespace Data::Config {

class IABTestConfig {
public:
    using Installers = std::vector<std::shared_ptr<Extension::Installers::ABTestableSOInstaller>>;

    virtual ~IABTestConfig() = default;

    /// Everybody gets `OverrideCategory`, whatever was drawn before.
    virtual bool EnableCategoryOverride() const = 0;
    virtual Extension::ABTestCategory OverrideCategory() const = 0;

    /// What a new player's category is drawn from.
    virtual const std::vector<Extension::ABTestCategory>& AvailableCategories() const = 0;

    /// Of all categories; each installer knows its own.
    virtual const Installers& ABTestableInstallers() const = 0;
};

class ABTestConfig : public Engine::Asset, public IABTestConfig {
public:
    static void Describe(TypeTable<ABTestConfig>& type) {
        type.Base<Engine::Asset>().Implements<IABTestConfig>();
        type.Field("enableCategoryOverride", &ABTestConfig::_enableCategoryOverride);
        type.Field("overrideCategory", &ABTestConfig::_overrideCategory);
        type.Field("availableCategories", &ABTestConfig::_availableCategories);
        type.Field("abTestableInstallers", &ABTestConfig::_abTestableInstallers);
    }

    bool EnableCategoryOverride() const override { return _enableCategoryOverride; }
    Extension::ABTestCategory OverrideCategory() const override { return _overrideCategory; }
    // Returned by reference, so the list can be used only as long as the config lives.
    const std::vector<Extension::ABTestCategory>& AvailableCategories() const override { return _availableCategories; }
    const Installers& ABTestableInstallers() const override { return _abTestableInstallers; }

    /// Switches the override on for this run.
    void Override(Extension::ABTestCategory category) {
        // Has to happen before ABTestService::Init, which reads these fields when it chooses. The
        // service then saves the category, so the choice can outlast this run.
        _enableCategoryOverride = true;
        _overrideCategory = category;
    }

private:
    bool _enableCategoryOverride = false;
    // With the override on and this left at None, the service takes None and draws nothing.
    Extension::ABTestCategory _overrideCategory = Extension::ABTestCategory::None;
    // Starts empty, and drawing from an empty list throws, so it needs an entry before a new
    // player arrives.
    std::vector<Extension::ABTestCategory> _availableCategories;
    Installers _abTestableInstallers;
};

}  // namespace Data::Config
