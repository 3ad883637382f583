#pragma once

#include "core/extensions/game/ABTestableSOInstaller.h"
#include "core/ioc/ContextBuilder.h"
#include "runtime/TypeTable.h"

namespace UI::Mvvm::FishingProcess::RegularView {

/// Makes the timing game the mini-game of a location's scene.
class RegularFishingProcessViewInstaller : public Extension::Installers::ABTestableSOInstaller {
public:
    static void Describe(TypeTable<RegularFishingProcessViewInstaller>& type);

    void Install(Halvor::IOC::ContextBuilder& builder) override;
};

}  // namespace UI::Mvvm::FishingProcess::RegularView
