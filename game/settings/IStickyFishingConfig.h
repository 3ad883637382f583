#pragma once

#include <cstdint>

#include "engine/scene/Color.h"

namespace Data::Config {

struct TensionStage {
    /// Seconds until the next stage.
    float TransitionTime = 0;
    Engine::Color LineColor;
};

/// The tuning of the joystick mini-game. Times are in seconds.
class IStickyFishingConfig {
public:
    virtual ~IStickyFishingConfig() = default;

    /// The full opening of the damage area, in degrees.
    virtual float ThresholdAngle() const = 0;
    /// While the stick points into the damage area.
    virtual float MaxDamageMultiplier() const = 0;
    /// While it does not.
    virtual float MinDamageMultiplier() const = 0;
    /// Health taken at each tick, before the multiplier.
    virtual float Damage() const = 0;
    virtual float MaxFishHealth() const = 0;
    virtual float DamagingSpeedMultiplier() const = 0;
    virtual float RegularSpeedMultiplier() const = 0;
    /// Scales the distance that the hint shows.
    virtual float DistanceCoefficient() const = 0;
    /// Between damage ticks.
    virtual float UpdateInterval() const = 0;
    virtual float TimeToShowHint() const = 0;
    virtual bool CanRepositionJoystick() const = 0;
    virtual bool UseHealthBar() const = 0;
    /// With the button, damage is dealt only while it is held.
    virtual bool UseReelButton() const = 0;
    virtual bool UseDistanceHint() const = 0;
    virtual bool UseOppositeFishDirection() const = 0;
    virtual bool EnableDebug() const = 0;
    virtual int32_t DebugAreaSteps() const = 0;

    /// How far the rod follows one unit of the stick.
    virtual float RodHorizontalDeflection() const = 0;
    virtual float RodVerticalDeflection() const = 0;
    virtual float RodReelDeflection() const = 0;
    virtual float RodDeflectionTransitionDuration() const = 0;

    virtual uint8_t GetTensionStagesCount(uint32_t successfulFishings) const = 0;

    /// A stage beyond the last gives the last.
    virtual TensionStage GetTensionStage(uint8_t stage, uint32_t successfulFishings) const = 0;
};

}  // namespace Data::Config
