/*
 * Looks through the scene tree for what is on show: a screen by its name, then the objects, texts
 * and pressable buttons below it. Null stands for something not found, and all but `CenterOf`
 * accept it, so lookups can be nested without checks.
 */
#include "tests/autoplay/player/Sight.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace Autoplay::Sight {

Widget Screen(std::string_view name) {
    for (const auto& canvas : Engine::World::Current().FindAll<Engine::Canvas>()) {
        if (canvas->GetSceneObject().Name == name) return &canvas->GetSceneObject();
    }
    return nullptr;
}

Widget Find(const Widget& screen, std::string_view name) {
    if (!screen || !screen->ActiveInHierarchy()) return nullptr;
    if (screen->Name == name) return screen;
    // Depth first: everything below an earlier child comes before a later child.
    for (const auto& child : screen->Children()) {
        if (Widget found = Find(child, name)) return found;
    }
    return nullptr;
}

std::vector<std::string> Texts(const Widget& widget) {
    std::vector<std::string> texts;
    if (!widget) return texts;
    for (const auto& label : widget->GetComponentsInChildren<Engine::TextLabel>()) {
        if (label->IsRunning()) texts.push_back(label->Text());
    }
    return texts;
}

bool Reads(const Widget& widget, std::string_view text) {
    // A prefix is enough, so "2" also matches a label that says "25".
    return std::ranges::any_of(Texts(widget), [&](const std::string& each) { return each.starts_with(text); });
}

std::vector<Widget> Buttons(const Widget& screen) {
    std::vector<Widget> buttons;
    if (!screen) return buttons;
    for (const auto& button : screen->GetComponentsInChildren<Engine::Button>()) {
        const Widget widget = &button->GetSceneObject();
        const bool enabled = button->IsRunning() && button->Interactable();
        // Only the centre is tested, where a tap would land. A button whose centre lies under
        // another screen is left out, even while enabled.
        if (enabled && Engine::PointerRouter::ReceiverAt(CenterOf(widget)) == widget) buttons.push_back(widget);
    }
    return buttons;
}

Engine::Vector2 CenterOf(const Widget& widget) {
    const Engine::Transform& transform = widget->GetTransform();
    return transform.TransformPoint({Engine::RectTransform::RectOf(transform).Center(), 0});
}

}  // namespace Autoplay::Sight
