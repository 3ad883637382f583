#pragma once

#include "engine/scene/Math.h"

namespace Engine {

/// Where the game's 9:16 picture lies in a window of any shape: as large as fits, and centred. In pixels.
struct Letterbox {
    explicit Letterbox(glm::ivec2 window)
        : Window(window),
          Size(glm::max(glm::min(window, glm::ivec2((window.y * 9 + 8) / 16, (window.x * 16 + 4) / 9)), 1)),
          Corner((window - Size) / 2) {}

    /// From fractions of the window, measured from its top-left, to screen pixels.
    Vector2 ToScreen(Vector2 fraction) const {
        return Vector2(fraction.x, 1 - fraction.y) * Vector2(Window) - Vector2(Corner);
    }

    bool Shows(Vector2 screenPosition) const {
        return glm::clamp(screenPosition, Vector2(0), Vector2(Size)) == screenPosition;
    }

    glm::ivec2 Window;
    glm::ivec2 Size;
    glm::ivec2 Corner;  ///< The bottom-left one.
};

}  // namespace Engine
