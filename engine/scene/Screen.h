#pragma once

#include "engine/scene/Application.h"

/// The game's picture, in pixels from its bottom-left.
namespace Engine::Screen {

inline Vector2 Size() {
    return Application::Current().ScreenSize;
}

/// The part that no notch or system bar covers, as (x, y, width, height). In a window that is all of it.
inline Vector4 SafeArea() {
    return {0, 0, Size()};
}

}  // namespace Engine::Screen
