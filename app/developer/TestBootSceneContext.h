/*
 * A scene context that takes a canvas root and a quest set from its described fields and offers
 * them, with the picker's views, to injection.
 */
#pragma once

#include <memory>

#include "app/boot/EssentialStart.h"
#include "game/content/ElementSets.h"
#include "ui/Mvvm/Common/CanvasViewRoot.h"

namespace App::Test {

/// Composes the location picker on its own.
class TestBootSceneContext : public Boot::EssentialSceneContext {
public:
    static void Describe(TypeTable<TestBootSceneContext>& type);

protected:
    void Install(Halvor::IOC::ContextBuilder& builder) override;

private:
    Ref<UI::Mvvm::Common::CanvasViewRoot> _root;
    std::shared_ptr<Scriptable::Registry::QuestSet> _questSet;
};

}  // namespace App::Test
