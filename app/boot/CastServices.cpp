#include "app/boot/CastServices.h"

#include <vector>

#include "game/catalogue/FishData.h"
#include "game/cycle/FishService.h"
#include "game/cycle/RodService.h"
#include "game/mediators/FishingCycleMediator.h"
#include "game/progress/PlayerData.h"
#include "game/settings/RuntimeConfigService.h"
#include "game/surface/IFishingAreaSpawner.h"

namespace App::Boot {

Task<> PrepareCasts(CastServices services, std::optional<std::string> location) {
    co_await services.Player->Init();

    // In this order, so that a loss is booked before the rod reacts to it.
    services.Player->SetCycleMediator(services.CycleMediator);
    services.Fish->SetCycleMediator(services.CycleMediator);
    services.Rod->SetCycleMediator(services.CycleMediator);
    services.AreaSpawner->Init();

    // The saved tuning is in place before anything reads it.
    const std::vector<Task<>> loads{services.FishData->LoadAll(), services.LureData->LoadAll(),
                                    services.Settings->WhenLoaded()};
    co_await WhenAll(loads);
    co_await services.FishData->LoadLocationFishes(location.value_or(services.Player->FishingLocationName()));
}

}  // namespace App::Boot
