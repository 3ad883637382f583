#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "runtime/Event.h"

namespace UI::Lib::ActionComponent {

/// Reports each left click that follows closely on the one that began the series.
class DoubleClickDetector : public Engine::Component, public virtual Engine::IPointerClickHandler {
public:
    /// In seconds.
    static constexpr double ClickDelay = 0.2;

    static void Describe(TypeTable<DoubleClickDetector>& type);

    Event<> DoubleClick;

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    double _lastTimeClick = -1;
};

}  // namespace UI::Lib::ActionComponent
