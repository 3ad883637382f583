/*
 * Registers what a scene with the timing game needs: its spawn preset, the rod rig updater, the
 * fishing area spawner and the two factories of the view. The factories are registered by
 * interface, so their users need not know which mini-game is installed.
 */
#include "ui/Mvvm/FishingProcess/RegularView/RegularFishingProcessViewInstaller.h"

#include "core/ioc/Injection.h"
#include "game/rod/DefaultRodRigTransformUpdater.h"
#include "game/surface/IFishingAreaSpawner.h"
#include "game/surface/RadiusFishingAreaSpawner.h"
#include "game/surface/SurfaceSpawnPreset.h"
#include "ui/Mvvm/FishingProcess/FindUnclaimed.h"
#include "ui/Mvvm/FishingProcess/RegularView/RegularFishingProcessView.h"

namespace UI::Mvvm::FishingProcess::RegularView {

void RegularFishingProcessViewInstaller::Describe(TypeTable<RegularFishingProcessViewInstaller>& type) {
    type.Base<ABTestableSOInstaller>();
}

void RegularFishingProcessViewInstaller::Install(Halvor::IOC::ContextBuilder& builder) {
    // Throws `InvalidOperationError` when the scene has no unused preset, and then nothing below
    // is registered.
    Halvor::IOC::Injector::ComponentsInjectionExtension::RegisterComponent(
        builder, FindUnclaimed<Game::Surface::SurfaceSpawnPreset>());
    builder.Register<Game::Rod::DefaultRodRigTransformUpdater>().AsInterfaces();
    builder.Register<Service::RadiusFishingAreaSpawner>().As<Service::IFishingAreaSpawner>();
    builder.Register<RegularFishingProcessView::Factory>().As<IFishingProcessViewFactory>();
    builder.Register<RegularFishingProcessView::DataFactory>().As<IFishingProcessViewDataFactory>();
}

}  // namespace UI::Mvvm::FishingProcess::RegularView
