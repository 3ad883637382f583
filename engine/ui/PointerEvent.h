#pragma once

#include "engine/scene/Math.h"

namespace Engine {

/// A finger counts as the left button.
enum class PointerButton { Left, Right, Middle };

/// What a handler is told of a press, a drag or a release.
struct PointerEvent {
    Vector2 Position{};  ///< Screen pixels from the bottom-left.
    PointerButton Button = PointerButton::Left;
};

// A press goes to the front-most graphic under it, or else to the nearest object above that graphic which has a
// running handler of any of these kinds. That object also gets the press's drags and its release.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    /// Wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// After the release, if that was over the object which took the press.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

}  // namespace Engine
