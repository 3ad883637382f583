#pragma once

#include "engine/scene/Math.h"

namespace Data {

/// The hooked fish, as shared between the fishing cycle and the fishing views. Positions are in world space.
class IRuntimeFishData {
public:
    virtual ~IRuntimeFishData() = default;

    /// Of the current leg of the run: a unit vector, or zero.
    virtual Engine::Vector3 Direction() const = 0;
    virtual void SetDirection(Engine::Vector3 direction) = 0;

    virtual Engine::Vector3 Position() const = 0;
    virtual void SetPosition(Engine::Vector3 position) = 0;

    /// Where the line meets the water.
    virtual Engine::Vector3 HookPosition() const = 0;
    virtual void SetHookPosition(Engine::Vector3 position) = 0;

    virtual float MaxHealth() const = 0;
    virtual void SetMaxHealth(float health) = 0;

    /// Clamped to 0..`MaxHealth` when set.
    virtual float CurrentHealth() const = 0;
    virtual void SetCurrentHealth(float health) = 0;

    /// Takes effect at once, even in the middle of a leg.
    virtual float SpeedMultiplier() const = 0;
    virtual void SetSpeedMultiplier(float multiplier) = 0;
};

}  // namespace Data
