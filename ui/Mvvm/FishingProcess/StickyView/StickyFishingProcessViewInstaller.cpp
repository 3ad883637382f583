/*
 * Registers what the joystick fight needs in a scene: the area spawner found there, the joystick
 * data, the rod updater, the view's two factories and the damage rule. Consumers ask for
 * interfaces, so they need not know which mini-game is installed.
 */
#include "ui/Mvvm/FishingProcess/StickyView/StickyFishingProcessViewInstaller.h"

#include "core/ioc/Injection.h"
#include "game/cycle/JoystickData.h"
#include "game/rod/StickyFishingRodRigTransformUpdater.h"
#include "game/surface/TrajectoryFishingAreaSpawner.h"
#include "ui/Mvvm/FishingProcess/FindUnclaimed.h"
#include "ui/Mvvm/FishingProcess/StickyView/StepDamageCalculator.h"
#include "ui/Mvvm/FishingProcess/StickyView/StickyFishingProcessView.h"

namespace UI::Mvvm::FishingProcess::StickyView {

void StickyFishingProcessViewInstaller::Describe(TypeTable<StickyFishingProcessViewInstaller>& type) {
    type.Base<ABTestableSOInstaller>();
}

void StickyFishingProcessViewInstaller::Install(Halvor::IOC::ContextBuilder& builder) {
    // A component is known by all its interfaces, so this also supplies the scene's `IFishingAreaSpawner`.
    Halvor::IOC::Injector::ComponentsInjectionExtension::RegisterComponent(
        builder, FindUnclaimed<Service::TrajectoryFishingAreaSpawner>());
    // The view writes the stick's direction to this object through IJoystickData.
    builder.Register<Data::JoystickData>().AsInterfaces();
    builder.Register<Game::StickyFishingProcess::StickyFishingRodRigTransformUpdater>().AsInterfaces();
    // Registered under the general factory interface, which is how this fight takes the place of
    // another one.
    builder.Register<StickyFishingProcessView::Factory>().As<IFishingProcessViewFactory>();
    builder.Register<StickyFishingProcessView::DataFactory>().As<IFishingProcessViewDataFactory>();
    // The view sees only IDamageCalculator, so another damage rule can be put in here alone.
    builder.Register<StepDamageCalculator>().AsInterfaces();
}

}  // namespace UI::Mvvm::FishingProcess::StickyView
