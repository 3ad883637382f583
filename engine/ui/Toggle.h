#pragma once

#include "engine/ui/Selectable.h"
#include "runtime/Event.h"

namespace Engine {

class ToggleGroup;

/// A switch that each click flips.
class Toggle : public Selectable, public virtual IPointerClickHandler {
public:
    static void Describe(TypeTable<Toggle>& type);

    /// Raised whenever the state changes, by the pointer or by code.
    Event<bool> ValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);

    /// Leaves the present group and joins `group`, which may be null.
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> _checkmark;
    Ref<ToggleGroup> _group;
    bool _isOn = false;
};

}  // namespace Engine
