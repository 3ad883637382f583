/*
 * Keeps the last joystick direction in memory, starting at zero, for whoever reads it through the
 * interface.
 */
#pragma once

#include "game/cycle/IJoystickData.h"
#include "runtime/TypeTable.h"

namespace Data {

class JoystickData : public Object, public IJoystickData {
public:
    static void Describe(TypeTable<JoystickData>& type) { type.Implements<IJoystickData>(); }

    Engine::Vector2 Direction() const override { return _direction; }
    // Stored as given; a length above 1 isn't cut.
    void SetDirection(Engine::Vector2 direction) override { _direction = direction; }

private:
    Engine::Vector2 _direction{};
};

}  // namespace Data
