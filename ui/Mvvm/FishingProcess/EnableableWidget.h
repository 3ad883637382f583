#pragma once

#include "engine/scene/Component.h"

namespace UI::Mvvm::FishingProcess {

/// A control that a fishing view switches on and off, component and object together.
class EnableableWidget : public Engine::Component {
public:
    static void Describe(TypeTable<EnableableWidget>& type);

    void Enable() { Switch(true); }
    void Disable() { Switch(false); }

protected:
    EnableableWidget() = default;

private:
    void Switch(bool on);
};

}  // namespace UI::Mvvm::FishingProcess
