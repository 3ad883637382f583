#pragma once

#include <string>
#include <utility>

#include "engine/ui/TextLabel.h"
#include "ui/Lib/ActionComponent/BaseToggleItem.h"

namespace UI::Lib::ActionComponent {

/// A toggle entry that stands for a value, and reports it when it is turned on.
template <class T>
class ToggleAItem : public BaseToggleItem {
public:
    static void Describe(TypeTable<ToggleAItem>& type) {
        type.template Base<BaseToggleItem>();
        type.Field("caption", &ToggleAItem::_caption);
    }

    Event<T> ValueChange;
    Event<T> PointerEnter;
    Event<T> PointerExit;

    const T& Data() const { return _data; }

    virtual void Set(T id) {
        _data = std::move(id);
        SetCaption(ToText(_data));
    }

    /// A callback that is given replaces the subscribers of `ValueChange`.
    virtual void Set(T id, const Ref<Engine::ToggleGroup>& group, const Delegate<T>& onValueChanged) {
        Set(std::move(id));
        RegisterInGroup(group);
        Listen(onValueChanged);
    }

    virtual void Set(T id, const Delegate<T>& onValueChanged) {
        Set(std::move(id));
        Listen(onValueChanged);
        SetCaption(ToText(_data));
    }

    /// `silently` keeps the change from the subscribers of `ValueChange`.
    void SetOn(bool on, bool silently) {
        if (!silently) return Toggle()->SetIsOn(on);
        Event<T> subscribers = std::exchange(ValueChange, {});
        try {
            Toggle()->SetIsOn(on);
        } catch (...) {
            ValueChange = std::move(subscribers);
            throw;
        }
        ValueChange = std::move(subscribers);
    }

    /// Nothing routes the pointer to these two; they are for subclasses and owners to call.
    virtual void OnPointerEnter(const Engine::PointerEvent&) { PointerEnter(_data); }
    virtual void OnPointerExit(const Engine::PointerEvent&) { PointerExit(_data); }

protected:
    void SetCaption(std::string text) {
        if (_caption) _caption->SetText(std::move(text));
    }

    virtual void OnToggleChanged(bool on) {
        Refresh();
        if (on) ValueChange(_data);
    }

private:
    void Listen(const Delegate<T>& onValueChanged) {
        if (onValueChanged) {
            ValueChange.Clear();
            ValueChange.Add(onValueChanged);
        }
        const Delegate<bool> listener = Bind<&ToggleAItem::OnToggleChanged>(this);
        Toggle()->ValueChanged.Remove(listener);
        Toggle()->ValueChanged.Add(listener);
    }

    Ref<Engine::TextLabel> _caption;
    T _data{};
};

}  // namespace UI::Lib::ActionComponent
