/*
 * Holds the state of the hooked fish in plain members, which `FishService` and `RodService` write
 * through the interface during a run. Apart from the current health, values are stored as given.
 */
#pragma once

#include "game/cycle/IRuntimeFishData.h"
#include "runtime/TypeTable.h"

namespace Data {

class RuntimeFishData : public Object, public IRuntimeFishData {
public:
    static void Describe(TypeTable<RuntimeFishData>& type);

    Engine::Vector3 Direction() const override { return _direction; }
    void SetDirection(Engine::Vector3 direction) override { _direction = direction; }

    Engine::Vector3 Position() const override { return _position; }
    void SetPosition(Engine::Vector3 position) override { _position = position; }

    Engine::Vector3 HookPosition() const override { return _hookPosition; }
    void SetHookPosition(Engine::Vector3 position) override { _hookPosition = position; }

    float MaxHealth() const override { return _maxHealth; }
    // Leaves the current health alone, so set the maximum first. It starts at 0, and until it is
    // raised a health of 30 would be stored as 0.
    void SetMaxHealth(float health) override { _maxHealth = health; }

    float CurrentHealth() const override { return _currentHealth; }
    void SetCurrentHealth(float health) override;

    float SpeedMultiplier() const override { return _speedMultiplier; }
    void SetSpeedMultiplier(float multiplier) override { _speedMultiplier = multiplier; }

private:
    Engine::Vector3 _direction{};
    Engine::Vector3 _position{};
    Engine::Vector3 _hookPosition{};
    float _maxHealth = 0;
    float _currentHealth = 0;
    // Starts at 1, which leaves a leg's own speed unchanged.
    float _speedMultiplier = 1;
};

}  // namespace Data
