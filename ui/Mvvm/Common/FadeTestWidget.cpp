/*
 * Runs a cancellable fade on a label and logs around it.
 */
#include "ui/Mvvm/Common/FadeTestWidget.h"

#include <utility>

#include "core/extensions/animation/AnimationAsync.h"
#include "runtime/EngineLog.h"

namespace UI::Mvvm::Common {

void FadeTestWidget::Describe(TypeTable<FadeTestWidget>& type) {
    type.Base<Engine::Component>();
    type.Field("label", &FadeTestWidget::_label).Required();
}

AsyncHandler FadeTestWidget::Test() {
    _label->SetColor({0, 1, 0, 1});
    EngineLog::Info("fade start");
    const Ref<Engine::Graphic> label = _label;
    // The target is the label's present alpha, 1 since the colour was set above, so time passes
    // without a visible change.
    co_await Extension::AnimationAsync::Fade(label, FadeSeconds, label->GetColor().A, _cts.Token());
    EngineLog::Info("fade done");
}

void FadeTestWidget::Cancel() {
    // The new source is in place before the old one is cancelled, so a later `Test` gets a live
    // token.
    std::exchange(_cts, {}).Cancel();
}

}  // namespace UI::Mvvm::Common
