#pragma once

#include <memory>

#include "game/content/FishSO.h"

namespace Service {

struct CastFishingResult {
    /// False until the catch is booked.
    bool Success = false;

    /// The fish drawn for the cast; null before the first.
    std::shared_ptr<Scriptable::Element::FishSO> FishData;
};

}  // namespace Service
