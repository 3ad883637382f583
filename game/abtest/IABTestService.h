#pragma once

#include <memory>
#include <vector>

#include "core/extensions/game/ABTestCategory.h"
#include "core/extensions/game/ABTestableSOInstaller.h"
#include "runtime/Task.h"

namespace Service::ABTest {

/// Decides which variant of the game a player gets.
class IABTestService {
public:
    using Installers = std::vector<std::shared_ptr<Extension::Installers::IInstaller>>;

    virtual ~IABTestService() = default;

    /// `None` until `Init` has ended.
    virtual Extension::ABTestCategory ABTestCategory() const = 0;

    /// Loads the category, or draws one for a new player, and saves it. A failed save is only logged.
    virtual Task<> Init() = 0;

    /// In the configured order.
    virtual Installers GetInstallersForCategory(Extension::ABTestCategory category) const = 0;
};

}  // namespace Service::ABTest
