#pragma once

#include <string_view>

#include "engine/ui/RectTransform.h"
#include "tests/support/engine/EngineTest.h"

/// Finds the objects of canvases by name and works them through the real pointer path.
class UiTest : public EngineTest {
protected:
    /// Places a canvas whose children are the given YAML list.
    Ref<Engine::SceneObject> PlaceCanvas(std::string_view children);

    /// The last object of that name, active or not. Throws when there is none.
    static Engine::SceneObject& Find(std::string_view name);

    template <class T>
    static Ref<T> Named(std::string_view name) {
        return Find(name).GetComponent<T>();
    }

    /// Left, bottom, right and top, to the nearest hundredth.
    static Engine::Vector4 PixelsOf(std::string_view name);

    /// The pixel at a fraction of an object's rectangle.
    static Engine::Vector2 PointOn(const Engine::SceneObject& object, Engine::Vector2 fraction = {0.5F, 0.5F});

    /// A press at `from`, a move and a release at `to`, and then a frame.
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    void Tap(Engine::Vector2 point) { Drag(point, point); }
    void Tap(std::string_view name) { Tap(PointOn(Find(name))); }
};
