#pragma once

#include "core/extensions/game/ABTestableSOInstaller.h"
#include "core/ioc/ContextBuilder.h"
#include "runtime/TypeTable.h"

namespace UI::Mvvm::FishingProcess::StickyView {

/// Makes the joystick fight the mini-game of a location's scene. It needs a `StickyFishingConfigsInstaller` beside it.
class StickyFishingProcessViewInstaller : public Extension::Installers::ABTestableSOInstaller {
public:
    static void Describe(TypeTable<StickyFishingProcessViewInstaller>& type);

    void Install(Halvor::IOC::ContextBuilder& builder) override;
};

}  // namespace UI::Mvvm::FishingProcess::StickyView
