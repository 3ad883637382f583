/*
 * Registers the tuning of the joystick game and answers its tension lookups. A stage lookup first
 * asks for the stage count, and both choose the level's timings in the same way, so the resulting
 * index fits the timings and the colours alike. Too high a level or stage falls back to the last
 * one, while missing data throws.
 */
#include "game/settings/StickyFishingConfig.h"

#include <algorithm>
#include <limits>

#include "runtime/Errors.h"

namespace Data::Config {

void TensionStageTimings::Describe(TypeTable<TensionStageTimings>& type) {
    type.Base<Engine::Asset>();
    type.Field("Timings", &TensionStageTimings::Timings);
}

void StickyFishingConfig::Describe(TypeTable<StickyFishingConfig>& type) {
    using Self = StickyFishingConfig;
    type.Base<Engine::Asset>().Implements<IStickyFishingConfig>();
    type.Field("thresholdAngle", &Self::_thresholdAngle);
    type.Field("useOppositeFishDirection", &Self::_useOppositeFishDirection);
    type.Field("maxDamageMultiplier", &Self::_maxDamageMultiplier).Range(0, 1);
    type.Field("minDamageMultiplier", &Self::_minDamageMultiplier).Range(0, 1);
    type.Field("damage", &Self::_damage);
    type.Field("maxFishHealth", &Self::_maxFishHealth);
    // The two speed multipliers are the only required fields of this asset, and their range leaves
    // out 0, the value they start with.
    type.Field("damagingSpeedMultiplier", &Self::_damagingSpeedMultiplier).Required().Range(0.001, 2);
    type.Field("regularSpeedMultiplier", &Self::_regularSpeedMultiplier).Required().Range(0.001, 2);
    type.Field("distanceCoefficient", &Self::_distanceCoefficient);
    type.Field("updateInterval", &Self::_updateInterval);
    type.Field("timeToShowHint", &Self::_timeToShowHint);
    type.Field("canRepositionJoystick", &Self::_canRepositionJoystick);
    type.Field("useReelButton", &Self::_useReelButton);
    type.Field("useHealthBar", &Self::_useHealthBar);
    type.Field("useDistanceHint", &Self::_useDistanceHint);
    type.Field("stageColors", &Self::_stageColors);
    type.Field("stageTimings", &Self::_stageTimings);
    type.Field("rodHorizontalDeflection", &Self::_rodHorizontalDeflection);
    type.Field("rodVerticalDeflection", &Self::_rodVerticalDeflection);
    type.Field("rodReelDeflection", &Self::_rodReelDeflection);
    type.Field("rodDeflectionTransitionDuration", &Self::_rodDeflectionTransitionDuration);
    type.Field("enableDebug", &Self::_enableDebug);
    type.Field("debugAreaSteps", &Self::_debugAreaSteps).Range(1, 360);
}

const TensionStageTimings& StickyFishingConfig::GetTimings(uint32_t successfulFishings) const {
    // Must come first: with an empty list, size() - 1 would wrap round to a huge index.
    if (_stageTimings.empty()) throw OutOfRangeError("The sticky fishing settings have no stageTimings.");
    // With three levels, 0 catches give the first, and 2 or 10 catches give the third.
    return *_stageTimings[std::min<size_t>(successfulFishings, _stageTimings.size() - 1)];
}

uint8_t StickyFishingConfig::GetTensionStagesCount(uint32_t successfulFishings) const {
    constexpr size_t MostStages = std::numeric_limits<uint8_t>::max();
    // A stage needs a timing and a colour, so the shorter list decides: five timings and three
    // colours make three stages. The cap at 255 keeps the cast from wrapping, as 256 would turn
    // into 0.
    return static_cast<uint8_t>(
        std::min({GetTimings(successfulFishings).Timings.size(), _stageColors.size(), MostStages}));
}

TensionStage StickyFishingConfig::GetTensionStage(uint8_t stage, uint32_t successfulFishings) const {
    const size_t count = GetTensionStagesCount(successfulFishings);
    if (count == 0) throw OutOfRangeError("The sticky fishing settings have no tension stage at this level.");
    // Of three stages, stage 7 gives index 2. The subtraction relies on the check for zero above.
    const size_t index = std::min<size_t>(stage, count - 1);
    return {GetTimings(successfulFishings).Timings[index], _stageColors[index]};
}

}  // namespace Data::Config
