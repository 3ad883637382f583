#pragma once

#include <map>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEvent.h"

namespace Engine {

/// Hands presses, drags and releases to the user interface. Each finger or mouse button has an id of its own, and
/// positions are screen pixels from the bottom-left. Handlers run inside the calls; their failures are logged.
class PointerRouter {
public:
    void Press(int id, Vector2 position, PointerButton button = PointerButton::Left);

    /// These two ignore a pointer that is not down.
    void Move(int id, Vector2 position);
    void Release(int id, Vector2 position);

    /// Releases every pointer without a click, as when the window loses the focus.
    void CancelAll();

    /// The object of the front-most graphic that stops a press at `position`, or null.
    static Ref<SceneObject> TargetAt(Vector2 position);

    /// The object whose handlers would get a press at `position`, or null.
    static Ref<SceneObject> ReceiverAt(Vector2 position);

private:
    struct Held {
        Ref<SceneObject> Receiver;
        PointerEvent Event;
    };

    void Cancel(int id);

    std::map<int, Held> _held;
};

}  // namespace Engine
