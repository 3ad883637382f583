/*
 * Declares an installer that carries one tuning object from a described field into the container.
 * The field has to be filled before Install runs.
 */
#pragma once

#include <memory>

#include "core/extensions/game/ABTestableSOInstaller.h"
#include "core/ioc/ContextBuilder.h"
#include "game/settings/StickyFishingConfig.h"
#include "runtime/TypeTable.h"

namespace UI::Mvvm::FishingProcess::StickyView {

/// Supplies the tuning of the joystick fight.
class StickyFishingConfigsInstaller : public Extension::Installers::ABTestableSOInstaller {
public:
    static void Describe(TypeTable<StickyFishingConfigsInstaller>& type);

    void Install(Halvor::IOC::ContextBuilder& builder) override;

private:
    // Set through the type table; shared with the container once installed.
    std::shared_ptr<Data::Config::StickyFishingConfig> _stickyFishingConfig;
};

}  // namespace UI::Mvvm::FishingProcess::StickyView
