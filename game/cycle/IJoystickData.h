#pragma once

#include "engine/scene/Math.h"

namespace Data {

/// The sticky view's joystick, as the rod sees it.
class IJoystickData {
public:
    virtual ~IJoystickData() = default;

    /// A full deflection has length 1.
    virtual Engine::Vector2 Direction() const = 0;
    virtual void SetDirection(Engine::Vector2 direction) = 0;
};

}  // namespace Data
