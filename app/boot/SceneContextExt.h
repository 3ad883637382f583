#pragma once

#include "core/ioc/ContextBuilder.h"
#include "game/abtest/IABTestService.h"
#include "ui/Mvvm/Common/CanvasViewRoot.h"

/// The groups of registrations from which scenes are composed.
namespace App::Boot::SceneContextExt {

/// The catalogues and the player's progress. The container must also have an `IProgressReporter`.
void InstallData(Halvor::IOC::ContextBuilder& builder);

/// The mini-game and the tutorial of the player's category.
void InstallAbTestables(Halvor::IOC::ContextBuilder& builder, const Service::ABTest::IABTestService& abTestService);

/// The fishing cycle and its settings.
void InstallGameServices(Halvor::IOC::ContextBuilder& builder);

/// The screens that all categories share.
void InstallGameUI(Halvor::IOC::ContextBuilder& builder, const Ref<UI::Mvvm::Common::CanvasViewRoot>& root);

}  // namespace App::Boot::SceneContextExt
