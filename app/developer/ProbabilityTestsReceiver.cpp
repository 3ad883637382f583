/*
 * Draws fish from a shared `FishData` and works out the shares that its catch table should give,
 * so that the two can be compared. `Inject` loads the catalogues, fills the lookup by file name,
 * builds the table of the player's location and only then reports ready. From then on a location
 * is picked first and a lure second, and draws read the table that those picks left in
 * `_fishData`. The methods marked as buttons take their arguments from the same picks.
 */
#include "app/developer/ProbabilityTestsReceiver.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/extensions/utility/InspectorAttributes.h"
#include "core/ioc/InjectAttribute.h"
#include "game/scenes/Constant.h"
#include "runtime/EngineLog.h"

namespace App::Test {

namespace {

/// A roll lands evenly from 1 to 101 and succeeds when it is at most the chance.
double RollSucceeds(uint32_t chance) {
    // A chance of 51 gives 0.5 and one of 26 gives 0.25. The clamp lifts a chance of 0 from -0.01
    // to 0 and holds those above 101 at 1. The cast comes first because an unsigned 0 minus 1
    // would wrap around.
    return std::clamp((static_cast<double>(chance) - 1) / 100, 0.0, 1.0);
}

}  // namespace

void ProbabilityTestsReceiver::Describe(TypeTable<ProbabilityTestsReceiver>& type) {
    using Self = ProbabilityTestsReceiver;
    using Tamsk::Attributes::EditorButtonAttribute;
    type.Base<Engine::Component>().Implements<IInjectReceiver>();
    type.Field("hawaiiLures", &Self::_hawaiiLures);
    type.Field("medSeaLures", &Self::_medSeaLures);
    type.Field("locations", &Self::_locations);
    type.Method<&Self::Inject>("Inject").With(Halvor::IOC::Injector::InjectAttribute{});
    type.Method<&Self::SetLure>("SetLure").With(EditorButtonAttribute{});
    type.Method<&Self::CatchFish>("CatchFish").With(EditorButtonAttribute{});
    type.Method<&Self::GetTestLocation>("GetTestLocation").With(EditorButtonAttribute{});
}

const ProbabilityTestsReceiver::Location& ProbabilityTestsReceiver::GetTestLocation(const std::string& name) const {
    const Location& location = _locationsByName.At(name);
    std::string fishes;
    for (const auto& fish : location->Fishes) fishes += (fishes.empty() ? "" : ", ") + fish->DisplayName;
    EngineLog::Info(location->DisplayName + ": " + fishes);
    return location;
}

const ProbabilityTestsReceiver::Lures& ProbabilityTestsReceiver::GetLocationLures(
    const std::string& locationName) const {
    // Every name but the Mediterranean's gets the Hawaii lures, an unknown one included.
    return locationName == Data::Game::Constant::Scenes::MediterraneanSea ? _medSeaLures : _hawaiiLures;
}

void ProbabilityTestsReceiver::SetLure(const std::string& lureName) {
    _fishData->ApplyLureEffect(lureName);
    std::string chances;
    for (const auto& [fish, chance] : _fishData->Chances()) {
        chances += fmt::format("{0}{1} {2}", chances.empty() ? "" : ", ", fish, chance);
    }
    EngineLog::Info((lureName.empty() ? "No lure" : lureName) + ": " + chances);
}

ProbabilityTestsReceiver::Fish ProbabilityTestsReceiver::CatchFish() {
    Fish fish = _fishData->GetFishWithProbability();
    // A draw can come back null; that is passed on to the caller without a log line.
    if (fish) EngineLog::Info("Caught: " + fish->DisplayName);
    return fish;
}

Task<> ProbabilityTestsReceiver::PickLocation(std::string name) {
    _pickedLocation = name;
    // The new table starts without a lure, so the remembered name has to go with the old one.
    _pickedLure.clear();
    co_await _fishData->LoadLocationFishes(name);
}

void ProbabilityTestsReceiver::PickLure(std::string lureName) {
    _pickedLure = std::move(lureName);
    _fishData->ApplyLureEffect(_pickedLure);
}

std::vector<ProbabilityTestsReceiver::Share> ProbabilityTestsReceiver::DrawShares(int count) {
    // `SetLure` changes the table without touching `_pickedLure`, so the pick is applied again
    // before the table is read.
    _fishData->ApplyLureEffect(_pickedLure);
    const Service::FishData::CatchTable& table = _fishData->Chances();
    const std::vector<double> formula = FormulaShares(table);
    const std::vector<Fish>& fishes = _locationsByName.At(_pickedLocation)->Fishes;

    std::vector<Share> shares;
    Dictionary<std::string, size_t> indices;
    for (const auto& entry : table) {
        const auto fish = std::ranges::find(fishes, entry.first, [](const Fish& each) { return each->FileName; });
        indices.Add(entry.first, shares.size());
        // Before the push, `shares.size()` is the index of this very entry, which is also its
        // place in `formula`. An entry that the location's fishes lack keeps a null species.
        shares.push_back({fish == fishes.end() ? nullptr : *fish, 0, formula[shares.size()]});
    }
    for (int draw = 0; draw < count; ++draw) {
        const Fish fish = _fishData->GetFishWithProbability();
        if (!fish) break;
        // With a count of 1000, a fish drawn 250 times ends at about 0.25. A count of 0 never
        // reaches the division.
        shares[indices.At(fish->FileName)].Drawn += 1.0 / count;
    }
    return shares;
}

// Chances of 51 and 26 succeed with 0.5 and 0.25. The walk takes the first with 0.5 and the second
// with 0.25 * 0.5 = 0.125; divided by their sum of 0.625, the shares are 0.8 and 0.2.
std::vector<double> ProbabilityTestsReceiver::FormulaShares(const Service::FishData::CatchTable& table) {
    std::vector<double> shares;
    double allFailedSoFar = 1;
    double sum = 0;
    for (const auto& entry : table) {
        const double success = RollSucceeds(entry.second);
        shares.push_back(success * allFailedSoFar);
        sum += shares.back();
        allFailedSoFar *= 1 - success;
    }
    // When no entry can succeed the sum is 0, and the shares stay 0 instead of becoming NaN.
    for (double& share : shares) share = sum > 0 ? share / sum : 0;
    return shares;
}

AnyValue ProbabilityTestsReceiver::EditorButtonArgument(const MethodInfo& method, const TypeInfo&) const {
    if (method.Name == "SetLure") return AnyValue::From(_pickedLure);
    if (method.Name == "GetTestLocation") return AnyValue::From(_pickedLocation);
    return {};
}

AsyncHandler ProbabilityTestsReceiver::Inject(std::shared_ptr<Service::PlayerData> player,
                                              std::shared_ptr<Service::FishData> fishData,
                                              std::shared_ptr<Service::LureData> lureData) {
    EngineLog::Info(" ------ ProbabilityTestsReceiver ----- ");
    _fishData = fishData;
    co_await player->Init();

    const std::vector<Task<>> loads{fishData->LoadAll(), lureData->LoadAll()};
    co_await WhenAll(loads);
    for (const Location& location : _locations) _locationsByName.Add(location->FileName, location);
    co_await PickLocation(player->FishingLocationName());
    // Set last, since the view reads the locations and draws as soon as it sees this.
    _ready = true;
}

}  // namespace App::Test
