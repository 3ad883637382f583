/*
 * Builds the catch table of one location and draws fish from it. The names come from
 * `LocationData` and the default chances from the loaded catalogue; a lure may then overwrite some
 * chances before `GetFishWithProbability` rolls. These steps share `_locationFishes` and
 * `_fishesProbabilities`, so the catalogue has to be loaded first and the location next.
 */
#include "game/catalogue/FishData.h"

#include <algorithm>
#include <utility>

#include "runtime/EngineLog.h"
#include "runtime/Errors.h"

namespace Service {
namespace {

constexpr uint32_t RollRange = 100;
// Rolls start at 1, so a chance of 1 succeeds with (1 - 1) / 100 = 0, and 2 is the first to give 1
// in 100.
constexpr uint32_t LowestChanceThatCanSucceed = 2;

}  // namespace

FishData::FishData(std::shared_ptr<Scriptable::Registry::FishSet> set, std::shared_ptr<LocationData> locationData,
                   std::shared_ptr<ProbabilityService> probability, std::shared_ptr<LureData> lureData)
    : _set(std::move(set)),
      _locationData(std::move(locationData)),
      _probability(std::move(probability)),
      _lureData(std::move(lureData)) {
    EngineLog::Info("Start: FishData");
}

Task<> FishData::LoadLocationFishes(std::string flockName) {
    _locationFishes = co_await _locationData->GetLocationFishes(flockName);
    SetDefaultCatchProbability();
    for (const std::string& name : _locationFishes) EngineLog::Info("fish: " + name);
}

void FishData::SetDefaultCatchProbability() {
    _fishesProbabilities.Clear();
    for (const std::string& name : _locationFishes) {
        const auto& fish = _fishData.At(name);
        // `Fill` enters a missing element as null, so a name in the catalogue may still have no
        // fish behind it.
        if (!fish) throw KeyNotFoundError("There is no fish '" + name + "'.");
        _fishesProbabilities.Add(name, fish->CatchChance);
    }
}

void FishData::ApplyLureEffect(const std::string& lureName) {
    // Starting again from the defaults keeps the changes of an earlier lure from lingering.
    SetDefaultCatchProbability();
    if (lureName.empty()) return;

    const auto lure = _lureData->GetLureByName(lureName);
    if (!lure) throw KeyNotFoundError("There is no lure '" + lureName + "'.");
    ReCalcCatchChanceProbability(*lure);
}

void FishData::ReCalcCatchChanceProbability(const Scriptable::Element::LureSO& lure) {
    const auto apply = [this](const Scriptable::Element::LureEffect& effect) {
        uint32_t* chance = _fishesProbabilities.Find(effect.Fish->FileName);
        // The bonus replaces the chance and is not added to it: 15 with a bonus of 40 becomes 40,
        // not 55.
        if (chance) *chance = effect.CatchBonus;
        return chance != nullptr;
    };
    if (!apply(lure.TargetFish)) return;
    for (const auto& effect : lure.FishEffects) apply(effect);
}

std::shared_ptr<Scriptable::Element::FishSO> FishData::GetFishWithProbability() {
    if (_fishesProbabilities.empty()) {
        EngineLog::Error("probability wasn't set.");
        SetDefaultCatchProbability();
        if (_fishesProbabilities.empty()) return nullptr;
    }

    const auto canSucceed = [](const auto& entry) { return entry.second >= LowestChanceThatCanSucceed; };
    // The loop below ends only on a success, so a table that holds nothing but chances of 0 and 1
    // has to be turned away here.
    if (std::ranges::none_of(_fishesProbabilities, canSucceed)) {
        EngineLog::Error("No fish of this location has a chance to bite.");
        return nullptr;
    }

    while (true) {
        // With two fish at 51, each roll succeeds half the time, so the first is drawn in 2/3 of
        // all cases and the second in 1/3.
        for (const auto& [name, chance] : _fishesProbabilities) {
            if (chance > 0 && _probability->ChanceInProbability(chance, RollRange)) return _fishData.At(name);
        }
    }
}

}  // namespace Service
