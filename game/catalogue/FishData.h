#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/catalogue/BaseDataObjectService.h"
#include "game/catalogue/LocationData.h"
#include "game/catalogue/LureData.h"
#include "game/catalogue/ProbabilityService.h"
#include "game/content/FishSO.h"

namespace Service {

/// The catalogue of fish, and the catch table that decides which of them takes the bait.
class FishData : public BaseDataObjectService<Scriptable::Element::FishSO> {
public:
    /// From a fish's file name to its chance, in the location's order.
    using CatchTable = Dictionary<std::string, uint32_t>;

    FishData(std::shared_ptr<Scriptable::Registry::FishSet> set, std::shared_ptr<LocationData> locationData,
             std::shared_ptr<ProbabilityService> probability, std::shared_ptr<LureData> lureData);

    std::string_view ElementPath() const override { return "DataObjects/Elements/Fish/"; }

    Task<> LoadAll() { return Fill(&_fishData, _set->ElementNames); }

    /// Builds the catch table of a location. `LoadAll` must have run.
    Task<> LoadLocationFishes(std::string flockName);

    void SetDefaultCatchProbability();

    /// Gives the table the default chances as changed by that lure alone; an empty name stands for no lure.
    /// Fails with `KeyNotFoundError` for a lure that is not in the catalogue.
    void ApplyLureEffect(const std::string& lureName);

    /// Overwrites chances with the lure's, unless its target does not live here.
    void ReCalcCatchChanceProbability(const Scriptable::Element::LureSO& lure);

    /// Walks the table, rolling for each entry, until one succeeds; so earlier entries are favoured.
    /// Logs an error and gives null when none can.
    std::shared_ptr<Scriptable::Element::FishSO> GetFishWithProbability();

    const CatchTable& Chances() const { return _fishesProbabilities; }

private:
    std::shared_ptr<Scriptable::Registry::FishSet> _set;
    std::shared_ptr<LocationData> _locationData;
    std::shared_ptr<ProbabilityService> _probability;
    std::shared_ptr<LureData> _lureData;
    Catalogue _fishData;
    std::vector<std::string> _locationFishes;
    CatchTable _fishesProbabilities;
};

}  // namespace Service
