#pragma once

#include <map>
#include <utility>

#include <SDL_events.h>

#include "engine/platform/Letterbox.h"
#include "engine/ui/PointerRouter.h"

namespace Engine {

/// Turns SDL's mouse and finger events into pointers. Mouse buttons have negative ids, fingers count up from 0.
class PointerInput {
public:
    explicit PointerInput(PointerRouter& router) : _router(router) {}

    /// `windowUnits` is the window's size as the mouse measures it: on a high-density display, less than in pixels.
    void Handle(const SDL_Event& event, const Letterbox& letterbox, Vector2 windowUnits);

private:
    void HandleFinger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox);

    PointerRouter& _router;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _fingers;
    int _nextFinger = 0;
};

}  // namespace Engine
