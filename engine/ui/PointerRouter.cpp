/*
 * Follows each pointer from its press to its release. Press looks up the receiver and keeps it
 * under the pointer's id, so drags and the release reach that object wherever the pointer goes;
 * Release looks again only to tell whether it was a click. A lookup tests the graphics of the
 * canvas walk from the front, then climbs from the one hit to an object with a running handler.
 * The map is updated before handlers run, so calls they make back into the router find it current.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <vector>

#include "engine/ui/CanvasWalk.h"
#include "runtime/EngineLog.h"

namespace Engine {
namespace {

template <class Handler>
std::vector<Ref<Handler>> RunningHandlers(const SceneObject& object) {
    // Collected before the first call, so a handler that adds or removes components does not
    // disturb the iteration.
    std::vector<Ref<Handler>> handlers;
    for (const auto& component : object.Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsRunning()) handlers.emplace_back(handler);
    }
    return handlers;
}

template <class... Handlers>
bool HasAnyOf(const SceneObject& object) {
    return (!RunningHandlers<Handlers>(object).empty() || ...);
}

template <class Handler>
void Send(const Ref<SceneObject>& receiver, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!receiver) return;
    for (const Ref<Handler>& handler : RunningHandlers<Handler>(*receiver)) {
        // Guarded one by one, so that a failing handler does not keep the event from the next.
        EngineLog::Guard([&] { ((*handler).*method)(event); });
    }
}

bool IsHit(const PlacedGraphic& graphic, Vector2 position) {
    if (!graphic.BlocksRaycasts || !graphic.Source->RaycastTarget() || graphic.Bounds.IsEmpty()) return false;
    const glm::mat2 axes(graphic.ToScreen);
    // An object scaled to nothing has no inverse and cannot be hit.
    if (glm::determinant(axes) == 0) return false;
    // Takes the pixel back into the object's space: at scale 2 and translation 100, pixel 140
    // becomes 20.
    return graphic.Bounds.Contains(glm::inverse(axes) * (position - Vector2(graphic.ToScreen[3])));
}

}  // namespace

void PointerRouter::Press(int id, Vector2 position, PointerButton button) {
    Cancel(id);  // In case its last release was lost.
    const Held held{ReceiverAt(position), {position, button}};
    _held[id] = held;
    Send(held.Receiver, &IPointerDownHandler::OnPointerDown, held.Event);
}

void PointerRouter::Move(int id, Vector2 position) {
    const auto found = _held.find(id);
    if (found == _held.end() || found->second.Event.Position == position) return;
    found->second.Event.Position = position;
    // A copy, since a handler may release this pointer and so erase the entry.
    const Held held = found->second;
    Send(held.Receiver, &IDragHandler::OnDrag, held.Event);
}

void PointerRouter::Release(int id, Vector2 position) {
    auto entry = _held.extract(id);
    if (!entry) return;
    Held& held = entry.mapped();
    held.Event.Position = position;
    // Decided before the release is sent, as its handlers may change what lies under the pointer.
    const bool isClick = ReceiverAt(position) == held.Receiver;
    Send(held.Receiver, &IPointerUpHandler::OnPointerUp, held.Event);
    if (isClick) Send(held.Receiver, &IPointerClickHandler::OnPointerClick, held.Event);
}

void PointerRouter::CancelAll() {
    while (!_held.empty()) Cancel(_held.begin()->first);
}

void PointerRouter::Cancel(int id) {
    if (const auto entry = _held.extract(id)) {
        Send(entry.mapped().Receiver, &IPointerUpHandler::OnPointerUp, entry.mapped().Event);
    }
}

Ref<SceneObject> PointerRouter::TargetAt(Vector2 position) {
    const std::vector<PlacedGraphic> graphics = CanvasWalk::Shown();
    // The walk lists graphics back to front, so the search runs in reverse.
    const auto hit = std::find_if(graphics.rbegin(), graphics.rend(),
                                  [position](const PlacedGraphic& graphic) { return IsHit(graphic, position); });
    return hit == graphics.rend() ? nullptr : &hit->Source->GetSceneObject();
}

Ref<SceneObject> PointerRouter::ReceiverAt(Vector2 position) {
    SceneObject* object = TargetAt(position).Get();
    while (object && !HasAnyOf<IPointerDownHandler, IDragHandler, IPointerUpHandler, IPointerClickHandler>(*object)) {
        object = object->Parent();
    }
    return object;
}

}  // namespace Engine
