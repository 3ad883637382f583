#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/extensions/game/IInjectReceiver.h"
#include "engine/scene/Component.h"
#include "game/catalogue/FishData.h"
#include "game/progress/PlayerData.h"

namespace App::Test {

/// Draws fish under lures of the developer's choice, apart from the rest of the game.
class ProbabilityTestsReceiver : public Engine::Component, public Extension::IInjectReceiver {
public:
    using Location = std::shared_ptr<Scriptable::Element::FishingLocationSO>;
    using Lures = std::vector<std::shared_ptr<Scriptable::Element::LureSO>>;

    static void Describe(TypeTable<ProbabilityTestsReceiver>& type);

    /// Fails with `KeyNotFoundError` for a location that the component does not list, or before it has loaded.
    const Location& GetTestLocation(const std::string& name) const { return _locationsByName.At(name); }
    const Lures& GetLocationLures(const std::string& locationName) const;

    /// These work on the catch table of the player's location.
    void SetLure(const std::string& lureName) { _fishData->ApplyLureEffect(lureName); }
    std::shared_ptr<Scriptable::Element::FishSO> CatchFish() { return _fishData->GetFishWithProbability(); }

private:
    AsyncHandler Inject(std::shared_ptr<Service::PlayerData> player, std::shared_ptr<Service::FishData> fishData,
                        std::shared_ptr<Service::LureData> lureData);

    Lures _hawaiiLures;
    Lures _medSeaLures;
    std::vector<Location> _locations;

    std::shared_ptr<Service::FishData> _fishData;
    Dictionary<std::string, Location> _locationsByName;
};

}  // namespace App::Test
