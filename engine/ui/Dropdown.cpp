/*
 * Shows the chosen option, and builds a list of them on a click that is torn down again by the
 * next. Open creates the list as a child with its own canvas, a backdrop button that closes it and
 * a button for each option; a set _list marks it as open. Picking an option goes through SetValue,
 * which raises ValueChanged on a change, while OnCreate and SetOptions use Select and stay silent.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ListLayout.h"

namespace Engine {
namespace {

RectTransform& AddRect(SceneObject& parent, std::string name) {
    const auto rect = New<RectTransform>();
    SceneObject::CreateDetached(std::move(name), rect)->SetParent(parent);
    return *rect;
}

}  // namespace

void Dropdown::Describe(TypeTable<Dropdown>& type) {
    type.Base<Selectable>().Implements<IPointerClickHandler>();
    type.Field("caption", &Dropdown::_caption).Required();
    type.Field("itemTemplate", &Dropdown::_itemTemplate).Required();
    type.Field("options", &Dropdown::_options);
    type.Field("value", &Dropdown::_value);
}

void Dropdown::OnCreate() {
    if (!_options.empty()) Select(_value);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The buttons of an open list hold indices into the old options.
    Close();
    _options = std::move(options);
    Select(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    Select(index);
    if (_value != before) ValueChanged(_value);
}

void Dropdown::Select(int index) {
    // The outer max must come last: without options the inner min gives -1, which becomes 0. With
    // 3 options, index 7 becomes 2.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    _caption->SetText(_options.empty() ? "" : _options[static_cast<size_t>(_value)]);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event) && !_list && !_options.empty()) Open();
}

void Dropdown::Open() {
    RectTransform& list = AddRect(GetSceneObject(), "List");
    _list = &list.GetSceneObject();
    _list->AddComponent<Canvas>()->SortOrder = std::numeric_limits<int>::max();
    list.SetAnchors({0, 0}, {1, 1});

    // Large enough to catch a click anywhere else on the screen.
    RectTransform& backdrop = AddRect(*_list, "Backdrop");
    backdrop.SetOwnSize(Canvas::ReferenceSize * 10.0F);
    backdrop.GetSceneObject().AddComponent<Graphic>();
    backdrop.GetSceneObject().AddComponent<Button>()->Clicked.Add(Bind<&Dropdown::Close>(this));

    RectTransform& items = AddRect(*_list, "Items");
    items.GetSceneObject().AddComponent<ListLayout>()->Stretch = true;
    float height = 0;
    for (int index = 0; const std::string& option : _options) {
        const Ref<SceneObject> item = _itemTemplate->Instantiate(&items);
        height += item->GetComponent<RectTransform>()->OwnSize().y;
        item->GetComponentsInChildren<TextLabel>().at(0)->SetText(option);
        // Each handler captures its own index. The list closes first, so handlers of ValueChanged
        // find the dropdown closed.
        item->GetComponent<Button>()->Clicked.Add(Bind(this, [this, chosen = index++] {
            Close();
            SetValue(chosen);
        }));
    }

    // The options hang below the control, and are pushed up as far as they would leave the screen.
    const float roomBelow = list.ScreenRect().Min.y / list.WorldScale().y;
    const float top = std::max(0.0F, height - roomBelow);
    items.SetAnchors({0, 0}, {1, 0});
    items.SetOffsets({0, top - height}, {0, top});
}

void Dropdown::Close() {
    // Cleared before anything else, so a repeated call does nothing.
    const Ref<SceneObject> list = std::exchange(_list, nullptr);
    if (!list) return;
    list->SetActive(false);
    list->Destroy();
}

}  // namespace Engine
