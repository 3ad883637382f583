#pragma once

#include <cstdint>

#include "engine/scene/Application.h"

/// The device's vibration motor. Without one, nothing happens.
namespace Engine::Haptics {

inline void Vibrate(int64_t milliseconds) {
    Application::Current().Motor(milliseconds);
}

inline void Cancel() {
    Vibrate(0);
}

}  // namespace Engine::Haptics
