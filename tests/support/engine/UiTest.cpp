/*
 * Builds canvases from YAML, looks up their objects by name and sends pointer input at pixels
 * computed from their rectangles.
 */
#include "tests/support/engine/UiTest.h"

#include <string>

#include "engine/ui/Canvas.h"

using namespace Engine;

Ref<SceneObject> UiTest::PlaceCanvas(std::string_view children) {
    return Place("rect: {}\ncomponents: {Canvas: {}}\nchildren: " + std::string(children));
}

SceneObject& UiTest::Find(std::string_view name) {
    SceneObject* found = nullptr;
    for (const Ref<Canvas>& canvas : World::Current().FindAll<Canvas>()) {
        // A nested canvas is already covered by the search below its root.
        if (!canvas->IsRoot()) continue;
        for (const Ref<Transform>& each : canvas->GetSceneObject().GetComponentsInChildren<Transform>()) {
            // There is no early exit, so a later match replaces an earlier one.
            if (each->GetSceneObject().Name == name) found = &each->GetSceneObject();
        }
    }
    if (!found) throw KeyNotFoundError("No canvas has an object named " + std::string(name) + ".");
    return *found;
}

Vector4 UiTest::PixelsOf(std::string_view name) {
    const Rect rect = Named<RectTransform>(name)->ScreenRect();
    // Rounds in hundredths, as 33.336 becomes 33.34, so that tests can compare for equality.
    return glm::round(Vector4(rect.Min, rect.Max) * 100.0F) / 100.0F;
}

Vector2 UiTest::PointOn(const SceneObject& object, Vector2 fraction) {
    return object.GetComponent<RectTransform>()->ScreenRect().At(fraction);
}

void UiTest::Drag(Vector2 from, Vector2 to) {
    // All three events come before the one frame that `Step` runs.
    host->Pointers().Press(0, from);
    host->Pointers().Move(0, to);
    host->Pointers().Release(0, to);
    Step();
}
