#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/extensions/types/IBaseDTO.h"
#include "runtime/TypeTable.h"

/// The records of the runtime settings. Times are in seconds and angles in degrees.
namespace Data::Config {

struct FishConfig : Halvor::Types::Interfaces::IBaseDTO {
    static void Describe(TypeTable<FishConfig>& type);

    /// How long it takes to pull the fish in, drawn anew at every call.
    float MvToPlayerTime() const;

    int32_t MaxBeforeBitesDelayInMilliSec() const;
    int32_t MinBeforeBitesDelayInMilliSec() const;
    int32_t MaxBetweenBitesDelayInMilliSec() const;
    int32_t MinBetweenBitesDelayInMilliSec() const;

    std::string ToString() const;

    uint8_t DirectionPointCount = 7;  ///< Control points of the fish's run.
    float MinBeforeBitesDelay = 2;
    float MaxBeforeBitesDelay = 8;
    float MaxBetweenBitesDelay = 3;
    float MinBetweenBitesDelay = 2;
    float FishRunMvTime = 2.4F;
    float MinMvToPlayerTime = 1;
    float MaxMvToPlayerTime = 4;
};

/// What saving the settings does to the player's progress.
struct PlayerDebugConfig : Halvor::Types::Interfaces::IBaseDTO {
    static void Describe(TypeTable<PlayerDebugConfig>& type);

    /// The balances are set to these, not raised by them.
    uint32_t AddExpValue = 1;
    uint32_t AddMoneyValue = 1;

    /// Deletes the player's save instead. Never stored or loaded as set.
    bool ClearPlayerData = false;
};

struct RodConfig : Halvor::Types::Interfaces::IBaseDTO {
    static void Describe(TypeTable<RodConfig>& type);

    float ReleaseFromWaterTime = 0.32F;
    float IdleSlope = 1.4F;
    float IdleCycleTime = 1.4F;

    /// Swings between two bites; the upper bound is excluded.
    uint8_t MinIdleSlopeCycles = 1;
    uint8_t MaxIdleSlopeCycles = 4;
};

struct BobberConfig : Halvor::Types::Interfaces::IBaseDTO {
    static void Describe(TypeTable<BobberConfig>& type);

    float BiteDeep = 0.1F;
    float MaxSlopeAngle = 16;
    float TimeDownMv = 0.3F;
    float TimeUpMv = 0.1F;
};

/// What the design tuning screen edits.
struct RuntimeConfig : Halvor::Types::Interfaces::IBaseDTO {
    static void Describe(TypeTable<RuntimeConfig>& type);

    std::shared_ptr<FishConfig> Fish = New<FishConfig>();
    std::shared_ptr<PlayerDebugConfig> Player = New<PlayerDebugConfig>();
    std::shared_ptr<RodConfig> Rod = New<RodConfig>();
};

}  // namespace Data::Config
