/*
 * Passes the tuning object assigned to the installer's field on to the container, where it is
 * found by its interfaces.
 */
#include "ui/Mvvm/FishingProcess/StickyView/StickyFishingConfigsInstaller.h"

namespace UI::Mvvm::FishingProcess::StickyView {

void StickyFishingConfigsInstaller::Describe(TypeTable<StickyFishingConfigsInstaller>& type) {
    type.Base<ABTestableSOInstaller>();
    type.Field("stickyFishingConfig", &StickyFishingConfigsInstaller::_stickyFishingConfig).Required();
}

void StickyFishingConfigsInstaller::Install(Halvor::IOC::ContextBuilder& builder) {
    // Registers the existing object, so those who ask for it share one tuning.
    builder.RegisterInstance(_stickyFishingConfig).AsInterfaces();
}

}  // namespace UI::Mvvm::FishingProcess::StickyView
