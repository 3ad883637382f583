/*
 * Describes the records of the runtime settings to the type system and derives values from the
 * fish timings. Each registered field is required and has an explicit order, counted from 0 within
 * its record. The root record nests those of the fish, the player and the rod. The four bite
 * delays share one guarded conversion to milliseconds, which the text form uses as well.
 */
#include "game/settings/RuntimeConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "dataformat/DataMember.h"
#include "engine/scene/Random.h"

namespace Data::Config {
namespace {

// The order is given by number, so moving a registration line keeps the field's order, while
// changing the number does not.
DataMember RequiredAt(int order) {
    return {.Order = order, .IsRequired = true};
}

/// Rounds towards zero. A damaged file can hold any float, so the result is kept in range.
int32_t Milliseconds(float seconds) {
    using Limits = std::numeric_limits<int32_t>;
    // Clamping would let NaN through, because every comparison with it is false, and casting it to
    // an integer is undefined.
    if (std::isnan(seconds)) return 0;
    // 1.5 seconds give 1500, and 3,000,000 seconds are cut to 2147483647. The clamp works in
    // double because a float would round that limit up to 2147483648, which the cast could not
    // hold.
    return static_cast<int32_t>(std::clamp<double>(seconds * 1000, Limits::min(), Limits::max()));
}

}  // namespace

void FishConfig::Describe(TypeTable<FishConfig>& type) {
    type.Implements<IBaseDTO>();
    type.Field("DirectionPointCount", &FishConfig::DirectionPointCount).With(RequiredAt(0)).Range(1, 16);
    type.Field("MinBeforeBitesDelay", &FishConfig::MinBeforeBitesDelay).With(RequiredAt(1)).Range(1, 16);
    type.Field("MaxBeforeBitesDelay", &FishConfig::MaxBeforeBitesDelay).With(RequiredAt(2)).Range(1, 16);
    // The maximum comes before the minimum here, the reverse of the pair above.
    type.Field("MaxBetweenBitesDelay", &FishConfig::MaxBetweenBitesDelay).With(RequiredAt(3)).Range(1, 16);
    type.Field("MinBetweenBitesDelay", &FishConfig::MinBetweenBitesDelay).With(RequiredAt(4)).Range(1, 16);
    type.Field("FishRunMvTime", &FishConfig::FishRunMvTime).With(RequiredAt(5)).Range(0.1, 32);
    type.Field("MinMvToPlayerTime", &FishConfig::MinMvToPlayerTime).With(RequiredAt(6)).Range(0.1, 8);
    type.Field("MaxMvToPlayerTime", &FishConfig::MaxMvToPlayerTime).With(RequiredAt(7)).Range(0.1, 32);
}

float FishConfig::MvToPlayerTime() const {
    // Two calls can differ, so a caller that needs the same time twice has to keep the result. The
    // defaults draw between 1 and 4 seconds.
    return Engine::Random::Range(MinMvToPlayerTime, MaxMvToPlayerTime);
}

int32_t FishConfig::MaxBeforeBitesDelayInMilliSec() const {
    return Milliseconds(MaxBeforeBitesDelay);
}

int32_t FishConfig::MinBeforeBitesDelayInMilliSec() const {
    return Milliseconds(MinBeforeBitesDelay);
}

int32_t FishConfig::MaxBetweenBitesDelayInMilliSec() const {
    return Milliseconds(MaxBetweenBitesDelay);
}

int32_t FishConfig::MinBetweenBitesDelayInMilliSec() const {
    return Milliseconds(MinBetweenBitesDelay);
}

std::string FishConfig::ToString() const {
    // Placeholders and arguments match by position, so both lists must change together. The two
    // bounds of the pull-in time are not part of the text.
    return fmt::format(
        "DirectionPointCount: {}, MinBeforeBitesDelay: {}, MaxBeforeBitesDelay: {}, MaxBetweenBitesDelay: {}, "
        "MinBetweenBitesDelay: {}, FishRunMvTime: {}, MaxBeforeBitesDelayInMilliSec: {}, "
        "MinBeforeBitesDelayInMilliSec: {}, MaxBetweenBitesDelayInMilliSec: {}, MinBetweenBitesDelayInMilliSec: {}",
        DirectionPointCount, ToText(MinBeforeBitesDelay), ToText(MaxBeforeBitesDelay), ToText(MaxBetweenBitesDelay),
        ToText(MinBetweenBitesDelay), ToText(FishRunMvTime), MaxBeforeBitesDelayInMilliSec(),
        MinBeforeBitesDelayInMilliSec(), MaxBetweenBitesDelayInMilliSec(), MinBetweenBitesDelayInMilliSec());
}

void PlayerDebugConfig::Describe(TypeTable<PlayerDebugConfig>& type) {
    type.Implements<IBaseDTO>();
    type.Field("AddExpValue", &PlayerDebugConfig::AddExpValue).With(RequiredAt(0));
    type.Field("AddMoneyValue", &PlayerDebugConfig::AddMoneyValue).With(RequiredAt(1));
    // Registered like any other field, so it is RuntimeConfigService that keeps a request out of
    // the file: it stores false and resets the flag after loading.
    type.Field("ClearPlayerData", &PlayerDebugConfig::ClearPlayerData).With(RequiredAt(2));
}

// No ranges are set here. After loading, RuntimeConfigService replaces the whole record with
// defaults if the slope exceeds 45 degrees either way or a cycle count exceeds 20.
void RodConfig::Describe(TypeTable<RodConfig>& type) {
    type.Implements<IBaseDTO>();
    type.Field("ReleaseFromWaterTime", &RodConfig::ReleaseFromWaterTime).With(RequiredAt(0));
    type.Field("IdleSlope", &RodConfig::IdleSlope).With(RequiredAt(1));
    type.Field("IdleCycleTime", &RodConfig::IdleCycleTime).With(RequiredAt(2));
    type.Field("MinIdleSlopeCycles", &RodConfig::MinIdleSlopeCycles).With(RequiredAt(3));
    type.Field("MaxIdleSlopeCycles", &RodConfig::MaxIdleSlopeCycles).With(RequiredAt(4));
}

// This record is not a member of RuntimeConfig, so saving that one does not store it.
void BobberConfig::Describe(TypeTable<BobberConfig>& type) {
    type.Implements<IBaseDTO>();
    type.Field("BiteDeep", &BobberConfig::BiteDeep).With(RequiredAt(0));
    type.Field("MaxSlopeAngle", &BobberConfig::MaxSlopeAngle).With(RequiredAt(1));
    type.Field("TimeDownMv", &BobberConfig::TimeDownMv).With(RequiredAt(2));
    type.Field("TimeUpMv", &BobberConfig::TimeUpMv).With(RequiredAt(3));
}

// If one of the three is null after a load, RuntimeConfigService replaces the whole record, not
// just that member.
void RuntimeConfig::Describe(TypeTable<RuntimeConfig>& type) {
    type.Implements<IBaseDTO>();
    type.Field("Fish", &RuntimeConfig::Fish).With(RequiredAt(0));
    type.Field("Player", &RuntimeConfig::Player).With(RequiredAt(1));
    type.Field("Rod", &RuntimeConfig::Rod).With(RequiredAt(2));
}

}  // namespace Data::Config
