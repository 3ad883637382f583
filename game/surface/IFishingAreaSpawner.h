#pragma once

#include <vector>

#include "engine/scene/Math.h"

namespace Service {

struct FishingPointPosition {
    Engine::Vector3 Position{};
    float FishSpeed = 0;  ///< Towards this point, in world units per second of tween time.
};

/// Says where on the water a cast takes place. Asking one that has no points fails with `OutOfRangeError`.
class IFishingAreaSpawner {
public:
    virtual ~IFishingAreaSpawner() = default;

    /// The points of one fish run. A spawner that follows fixed paths ignores `count`.
    virtual std::vector<FishingPointPosition> GetFishControlRndPoints(int count) = 0;

    /// Where to cast.
    virtual Engine::Vector3 GetNextRandomPoint() = 0;

    /// Where the landed fish is pulled to.
    virtual Engine::Vector3 PlayerReleasePos() const = 0;

    /// Marks the spawner's scene object as taken, so that a scene loaded beside this one picks its own.
    virtual void Init() = 0;
};

}  // namespace Service
