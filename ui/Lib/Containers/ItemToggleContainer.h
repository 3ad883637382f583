#pragma once

#include "ui/Lib/ActionComponent/BaseToggleItem.h"
#include "ui/Lib/Containers/ItemContainer.h"

namespace UI::Lib::Containers {

/// A list of `BaseToggleItem`s of which one at a time is on.
class ItemToggleContainer : public ItemContainer {
public:
    static void Describe(TypeTable<ItemToggleContainer>& type);

    /// The one on the same object, unless the template names another.
    Ref<Engine::ToggleGroup> Group;

    /// Of the entry that is on, or -1.
    int GetToggleIndex() const;
    void SetToggleIndex(int index);

    template <class T>
    Ref<T> GetToggleOn() const {
        const int index = GetToggleIndex();
        return index < 0 ? nullptr : Get<T>(index);
    }

    /// Both wrap around. With nothing on they start at the first and the last entry.
    void GoToNextToggleIndex(bool skipNotInteractable) { MoveSelection(GetToggleIndex(), 1, skipNotInteractable); }
    void GoToPrevToggleIndex(bool skipNotInteractable);

    void DestroyAll() override;

protected:
    void OnCreate() override;
    Ref<Engine::Component> AddTo(const TypeInfo& type, const Ref<Engine::Transform>& parent) override;

private:
    Engine::Toggle& ToggleAt(int index) const;
    void MoveSelection(int from, int step, bool skipNotInteractable);
};

}  // namespace UI::Lib::Containers
