/*
 * Tells double clicks from single ones by the time since the series began.
 */
#include "ui/Lib/ActionComponent/DoubleClickDetector.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"

namespace UI::Lib::ActionComponent {

void DoubleClickDetector::Describe(TypeTable<DoubleClickDetector>& type) {
    type.Base<Engine::Component>();
}

void DoubleClickDetector::OnPointerClick(const Engine::PointerEvent& event) {
    if (event.Button != Engine::PointerButton::Left) return;
    const double now = Engine::Time::Now();
    if (now - _lastTimeClick < ClickDelay) {
        DoubleClick();
    } else {
        // A click that fires leaves the start alone: after one at 0 s, clicks at 0.15 and 0.19 s
        // both fire, and one at 0.3 s starts anew.
        _lastTimeClick = now;
    }
}

}  // namespace UI::Lib::ActionComponent
