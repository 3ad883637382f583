/*
 * Declares the context that composes a location scene from three sources: references set in the
 * scene's data, mediators that it makes itself, and what the shared install functions add. The
 * mediators exist from construction on, so Install can register them and BeforeContextDispose can
 * clear them without a null check.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/boot/RootSceneContext.h"
#include "game/mediators/FishingCycleMediator.h"
#include "game/mediators/HudMediator.h"
#include "game/mediators/RuntimeConfigMediator.h"
#include "game/mediators/SwitchSceneMediator.h"
#include "game/rod/RodScreenPositionPreset.h"
#include "ui/Mvvm/Common/CanvasViewRoot.h"

namespace App::Boot {

/// The composition of a location scene. It needs the analytics daemon that the boot scene leaves behind.
class GameSceneContext : public RootSceneContext {
public:
    static void Describe(TypeTable<GameSceneContext>& type);

protected:
    void Install(Halvor::IOC::ContextBuilder& builder) override;
    void BeforeContextDispose(Halvor::IOC::IContext& context) override;

private:
    void InstallMediators(Halvor::IOC::ContextBuilder& builder) const;
    void RegisterSceneObjects(Halvor::IOC::ContextBuilder& builder) const;

    Ref<UI::Mvvm::Common::CanvasViewRoot> _canvasRoot;
    std::shared_ptr<Game::Rod::RodScreenPositionPreset> _rodScreenPositionPreset;
    // Scene components that are registered one by one, so that other objects can ask for them.
    std::vector<Ref<Engine::Component>> _componentRegistry;

    // The four mediators are made anew with each context, so location scenes do not share them.
    std::shared_ptr<Mediator::RuntimeConfigMediator> _runtimeConfigMediator = New<Mediator::RuntimeConfigMediator>();
    std::shared_ptr<Mediator::FishingCycleMediator> _fishingCycle = New<Mediator::FishingCycleMediator>();
    std::shared_ptr<Mediator::HudMediator> _hudMediator = New<Mediator::HudMediator>();
    std::shared_ptr<Mediator::SwitchSceneMediator> _switchSceneMediator = New<Mediator::SwitchSceneMediator>();
};

}  // namespace App::Boot
