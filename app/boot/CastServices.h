#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/Task.h"

namespace Mediator {
class FishingCycleMediator;
}
namespace Service {
class FishData;
class FishService;
class IFishingAreaSpawner;
class LureData;
class PlayerData;
class RodService;
class RuntimeConfigService;
}  // namespace Service

namespace App::Boot {

/// The services that play a cast, as a scene's container gives them to an injection method.
struct CastServices {
    std::shared_ptr<Service::IFishingAreaSpawner> AreaSpawner;
    std::shared_ptr<Service::RodService> Rod;
    std::shared_ptr<Service::FishService> Fish;
    std::shared_ptr<Service::PlayerData> Player;
    std::shared_ptr<Service::FishData> FishData;
    std::shared_ptr<Service::LureData> LureData;
    std::shared_ptr<Service::RuntimeConfigService> Settings;
    std::shared_ptr<Mediator::FishingCycleMediator> CycleMediator;
};

/// Reads the player's progress, has the services hear the cycle mediator, and loads the catalogues, the saved tuning
/// and the catch table of `location`, which is the player's own when none is given. Then the first cast may come.
Task<> PrepareCasts(CastServices services, std::optional<std::string> location = std::nullopt);

}  // namespace App::Boot
