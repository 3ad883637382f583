/*
 * Holds the tuning of the joystick game as an asset that other code reads through an interface.
 * The plain values go straight from field to getter. Tension stages are put together on request
 * from one list of colours, common to all levels, and one timing asset per level, chosen by the
 * number of catches.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/settings/IStickyFishingConfig.h"

namespace Data::Config {

/// How many seconds each tension stage lasts at one level of the player.
class TensionStageTimings : public Engine::Asset {
public:
    static void Describe(TypeTable<TensionStageTimings>& type);

    // Indexed by stage, in step with the colours in StickyFishingConfig; timings beyond the last
    // colour are not used.
    std::vector<float> Timings;
};

// Describe connects the private fields to the asset's data. There are no setters, and the simple
// getters return the fields without checking or clamping them.
class StickyFishingConfig : public Engine::Asset, public IStickyFishingConfig {
public:
    static void Describe(TypeTable<StickyFishingConfig>& type);

    float ThresholdAngle() const override { return _thresholdAngle; }
    float MaxDamageMultiplier() const override { return _maxDamageMultiplier; }
    float MinDamageMultiplier() const override { return _minDamageMultiplier; }
    float Damage() const override { return _damage; }
    float MaxFishHealth() const override { return _maxFishHealth; }
    float DamagingSpeedMultiplier() const override { return _damagingSpeedMultiplier; }
    float RegularSpeedMultiplier() const override { return _regularSpeedMultiplier; }
    float DistanceCoefficient() const override { return _distanceCoefficient; }
    float UpdateInterval() const override { return _updateInterval; }
    float TimeToShowHint() const override { return _timeToShowHint; }
    bool CanRepositionJoystick() const override { return _canRepositionJoystick; }
    bool UseHealthBar() const override { return _useHealthBar; }
    bool UseReelButton() const override { return _useReelButton; }
    bool UseDistanceHint() const override { return _useDistanceHint; }
    bool UseOppositeFishDirection() const override { return _useOppositeFishDirection; }
    bool EnableDebug() const override { return _enableDebug; }
    int32_t DebugAreaSteps() const override { return _debugAreaSteps; }
    float RodHorizontalDeflection() const override { return _rodHorizontalDeflection; }
    float RodVerticalDeflection() const override { return _rodVerticalDeflection; }
    float RodReelDeflection() const override { return _rodReelDeflection; }
    float RodDeflectionTransitionDuration() const override { return _rodDeflectionTransitionDuration; }

    /// The lookups fail with `OutOfRangeError` unless there is at least one level, timing and colour.
    uint8_t GetTensionStagesCount(uint32_t successfulFishings) const override;
    // Catches change how long a stage lasts, and perhaps how many there are, but not the colour of
    // a given stage.
    TensionStage GetTensionStage(uint8_t stage, uint32_t successfulFishings) const override;

    /// There is one level for each catch made; the last serves all higher counts.
    const TensionStageTimings& GetTimings(uint32_t successfulFishings) const;

private:
    float _thresholdAngle = 0;
    bool _useOppositeFishDirection = false;

    float _maxDamageMultiplier = 0;
    float _minDamageMultiplier = 0;
    float _damage = 0;
    float _maxFishHealth = 0;

    float _damagingSpeedMultiplier = 0;
    float _regularSpeedMultiplier = 0;
    float _distanceCoefficient = 0;

    float _updateInterval = 0;
    float _timeToShowHint = 0;

    bool _canRepositionJoystick = false;
    bool _useReelButton = false;
    bool _useHealthBar = false;
    bool _useDistanceHint = false;

    // The length limits the stage count at every level, so removing a colour can shorten all of
    // them.
    std::vector<Engine::Color> _stageColors;
    // Ordered by catches, starting at none. Each entry must be set, as the lookup dereferences it;
    // levels may share one asset.
    std::vector<std::shared_ptr<TensionStageTimings>> _stageTimings;
    // Added to the offset towards the fish, so the same value turns the rod less when the fish is
    // far: 4 at full stick is about 22 degrees at a distance of 10, but 11 at 20.
    float _rodHorizontalDeflection = 0;
    float _rodVerticalDeflection = 0;
    // Added to a forward vector of length 1, so 1 at full stick turns a parent that faces straight
    // ahead by 45 degrees.
    float _rodReelDeflection = 0;
    // Covers only the first easing; afterwards the rod takes up the stick's position in each frame
    // without smoothing.
    float _rodDeflectionTransitionDuration = 0;

    bool _enableDebug = false;
    // Starts within the range of 1 to 360 that Describe sets, which excludes 0.
    int32_t _debugAreaSteps = 91;
};

}  // namespace Data::Config
