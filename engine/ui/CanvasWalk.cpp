/*
 * Walks the tree depth-first from each root canvas and collects its graphics, with the bounds,
 * matrices, tint and sort order gathered on the way down. Visit takes its state by value, so what
 * an object changes reaches only itself and its subtree. On each object the components are applied
 * first, then its graphics are recorded, then its children are entered; a layout has thus arranged
 * the children before they are placed.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"

namespace Engine::CanvasWalk {
namespace {

// Places the child in the bounds already carried by the state. The virtual LocalPosition would
// measure the ancestors and run the parent's layout again for each child. A child without a
// rectangle keeps its parent's bounds.
void EnterChild(PlacedGraphic& state, const Transform& child) {
    Vector3 position = child.Transform::LocalPosition();
    if (const auto* rect = dynamic_cast<const RectTransform*>(&child)) {
        const RectTransform::Placement placement = rect->PlaceWithin(state.Bounds);
        position = {placement.Position, 0};
        state.Bounds = placement.Bounds;
    }
    Matrix4 local = glm::scale(glm::mat4_cast(child.LocalRotation()), child.Transform::LocalScale());
    local[3] = {position, 1};
    state.ToScreen *= local;
    state.ToPicture *= local;
    state.StandIn = nullptr;
}

void ApplyLook(PlacedGraphic& state, const Selectable& control) {
    if (control.IsHeld()) {
        const Vector3 center(state.Bounds.Center(), 0);
        // Scaling about the centre: with a centre of 50 and a scale of 0.9, the shift of 5 plus 45
        // gives 50 again. ToScreen stays as it is.
        state.ToPicture = glm::translate(state.ToPicture, center * (1 - control.PressedScale));
        state.ToPicture = glm::scale(state.ToPicture, Vector3(control.PressedScale));
        state.Tint *= control.PressedTint.ToVector();
    } else if (!control.Interactable()) {
        state.StandIn = control.DisabledSprite.get();
        if (!state.StandIn) state.Tint *= control.DisabledTint.ToVector();
    }
}

class Walker {
public:
    explicit Walker(bool withHidden) : _withHidden(withHidden) {}

    std::vector<PlacedGraphic> Run() && {
        for (const Ref<Canvas>& canvas : World::Current().FindAll<Canvas>()) {
            // Canvases further down are reached from their root, so starting at them too would
            // list their graphics twice.
            if (!canvas->IsRoot()) continue;
            const Transform& root = canvas->GetTransform();
            const Matrix4 toScreen = root.LocalToWorld();
            Visit(canvas->GetSceneObject(),
                  {.Bounds = RectTransform::RectOf(root), .ToScreen = toScreen, .ToPicture = toScreen});
        }
        // Stable, so that graphics of equal order stay in tree order.
        std::ranges::stable_sort(_found, {}, &PlacedGraphic::SortOrder);
        return std::move(_found);
    }

private:
    void Visit(const SceneObject& object, PlacedGraphic state) {
        for (const auto& component : object.Components()) {
            if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
                if (!canvas->Enabled() && !_withHidden) return;
                state.SortOrder = canvas->SortOrder;
            } else if (component->Enabled()) {
                Apply(state, *component);
            }
        }
        // A second pass, so that a canvas, group or control counts even when it comes after the
        // graphic in the component list.
        for (const auto& component : object.Components()) {
            state.Source = dynamic_cast<Graphic*>(component.get());
            if (state.Source && (_withHidden || component->IsRunning())) _found.push_back(state);
        }
        for (const auto& child : object.Children()) {
            if (!_withHidden && !child->ActiveSelf()) continue;
            PlacedGraphic childState = state;
            EnterChild(childState, child->GetTransform());
            Visit(*child, childState);
        }
    }

    static void Apply(PlacedGraphic& state, Component& component) {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
            state.Tint.a *= group->Alpha();
            state.BlocksRaycasts = state.BlocksRaycasts && group->BlocksRaycasts;
        } else if (const auto* control = dynamic_cast<const Selectable*>(&component)) {
            ApplyLook(state, *control);
        } else if (auto* layout = dynamic_cast<Layout*>(&component)) {
            layout->Arrange(state.Bounds.Size());
        }
    }

    bool _withHidden;
    std::vector<PlacedGraphic> _found;
};

}  // namespace

std::vector<PlacedGraphic> Shown() {
    return Walker(false).Run();
}

std::vector<PlacedGraphic> All() {
    return Walker(true).Run();
}

}  // namespace Engine::CanvasWalk
