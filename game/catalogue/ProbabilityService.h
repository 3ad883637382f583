#pragma once

#include <cstdint>

#include "engine/scene/Random.h"
#include "runtime/Object.h"

namespace Service {

class ProbabilityService : public Object {
public:
    /// Rolls from 1 to `maxRange` + 1, so it succeeds with the probability (`chance` - 1) / `maxRange`.
    bool ChanceInProbability(uint32_t chance, uint32_t maxRange) const {
        return Engine::Random::Range(1.0F, static_cast<float>(maxRange + 1)) <= static_cast<float>(chance);
    }
};

}  // namespace Service
