#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// A graphic with all that the objects above it contribute. Its pointers hold until the scene tree next changes.
struct PlacedGraphic {
    Graphic* Source = nullptr;
    Rect Bounds;                      ///< In the object's own space.
    Matrix4 ToScreen{1};              ///< From there to pixels.
    Matrix4 ToPicture{1};             ///< The same as drawn, where a held control shrinks without losing the pointer.
    Vector4 Tint{1};                  ///< From canvas groups and the looks of controls.
    const Sprite* StandIn = nullptr;  ///< To draw in place of an image's own sprite.
    int SortOrder = 0;
    bool BlocksRaycasts = true;
};

/// The one traversal of the canvases, so that what is drawn and what is hit cannot disagree.
namespace CanvasWalk {

/// The running graphics of all canvases, back to front.
std::vector<PlacedGraphic> Shown();

/// Also those that are hidden for now.
std::vector<PlacedGraphic> All();

}  // namespace CanvasWalk
}  // namespace Engine
