/*
 * Puts the toggle of each new entry into one shared group and moves the selection by index. The
 * selection is not stored: it is read from the toggles each time, as the first entry that reports
 * itself selected.
 */
#include "ui/Lib/Containers/ItemToggleContainer.h"

#include <algorithm>

namespace UI::Lib::Containers {

using ActionComponent::BaseToggleItem;

void ItemToggleContainer::Describe(TypeTable<ItemToggleContainer>& type) {
    type.Base<ItemContainer>();
    type.Field("Group", &ItemToggleContainer::Group);
}

void ItemToggleContainer::OnCreate() {
    if (!Group) Group = GetComponent<Engine::ToggleGroup>();
}

Ref<Engine::Component> ItemToggleContainer::AddTo(const TypeInfo& type, const Ref<Engine::Transform>& parent) {
    Ref<Engine::Component> entry = ItemContainer::AddTo(type, parent);
    // The base call has just appended the entry, so it is the last one.
    ToggleAt(Count() - 1).SetGroup(Group);
    return entry;
}

void ItemToggleContainer::DestroyAll() {
    for (const Ref<BaseToggleItem>& item : GetAll<BaseToggleItem>()) {
        // Objects live on until the end of the frame, so the old toggles leave the group now
        // rather than count in it beside new ones.
        if (item && item->Toggle()) item->Toggle()->SetGroup(nullptr);
    }
    ItemContainer::DestroyAll();
}

int ItemToggleContainer::GetToggleIndex() const {
    return FindIndex<BaseToggleItem>([](BaseToggleItem& item) { return item.IsSelected(); });
}

void ItemToggleContainer::SetToggleIndex(int index) {
    for (int each = 0; each < Count(); ++each) ToggleAt(each).SetIsOn(each == index);
}

void ItemToggleContainer::GoToPrevToggleIndex(bool skipNotInteractable) {
    // With nothing on, -1 is raised to 0, and one step back wraps to the last entry; from -1 it
    // would reach the last but one.
    MoveSelection(std::max(GetToggleIndex(), 0), -1, skipNotInteractable);
}

Engine::Toggle& ItemToggleContainer::ToggleAt(int index) const {
    return *Get<BaseToggleItem>(index)->Toggle();
}

void ItemToggleContainer::MoveSelection(int from, int step, bool skipNotInteractable) {
    for (int tried = 1; tried <= Count(); ++tried) {
        // Adding the count keeps the sum from going negative: of 5 entries, one step back from 0
        // gives 4. An empty list never gets here, so nothing is divided by zero.
        const int index = (from + step * tried + Count()) % Count();
        if (!skipNotInteractable || ToggleAt(index).Interactable()) return SetToggleIndex(index);
    }
}

}  // namespace UI::Lib::Containers
