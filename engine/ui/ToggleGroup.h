#pragma once

#include <vector>

#include "engine/ui/Toggle.h"

namespace Engine {

/// Toggles of which at most one is on. They join and leave through `Toggle::SetGroup`.
class ToggleGroup : public Component {
public:
    static void Describe(TypeTable<ToggleGroup>& type);

    /// Whether a click may turn off the toggle that is on.
    bool AllowSwitchOff = false;

private:
    friend class Toggle;

    void SwitchOffOthers(const Toggle& chosen) const;

    std::vector<Ref<Toggle>> _members;
};

}  // namespace Engine
