/*
 * Registers the bar's fields and, on creation, moves the slider to its starting value: 1 when
 * `_inverted` is set, otherwise 0.
 */
#include "ui/Lib/Bar/UIProgressBar.h"

namespace UI::Lib::Bar {

void UIProgressBar::Describe(TypeTable<UIProgressBar>& type) {
    type.Base<Engine::Component>();
    type.Field("slideBar", &UIProgressBar::_slideBar).Required();
    type.Field("backgroundImg", &UIProgressBar::_backgroundImg);
    type.Field("inverted", &UIProgressBar::_inverted);
}

void UIProgressBar::OnCreate() {
    UpdateProgress(_inverted ? 1 : 0);
}

}  // namespace UI::Lib::Bar
