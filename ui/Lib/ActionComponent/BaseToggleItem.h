#pragma once

#include "engine/ui/ToggleGroup.h"

namespace UI::Lib::ActionComponent {

/// A list entry that is chosen by a toggle.
class BaseToggleItem : public Engine::Component {
public:
    static void Describe(TypeTable<BaseToggleItem>& type);

    /// The one that the template names, or else the one on the same object; null without either.
    Ref<Engine::Toggle> Toggle();

    bool IsSelected() { return Toggle()->IsOn(); }
    void RegisterInGroup(const Ref<Engine::ToggleGroup>& group) { Toggle()->SetGroup(group); }

    /// For subclasses, to show a change of the toggle.
    virtual void Refresh() {}

private:
    Ref<Engine::Toggle> _toggle;
};

}  // namespace UI::Lib::ActionComponent
