#include "ui/Mvvm/Common/FadeTestWidget.h"

#include <utility>

#include "runtime/EngineLog.h"

namespace UI::Mvvm::Common {

void FadeTestWidget::Describe(TypeTable<FadeTestWidget>& type) {
    type.Base<Engine::Component>();
    type.Field("label", &FadeTestWidget::_label).Required();
}

void FadeTestWidget::Test() {
    _label->SetColor({0, 1, 0, 1});
    EngineLog::Info("fade start");
    EngineLog::Info("fade done");
}

void FadeTestWidget::Cancel() {
    std::exchange(_cts, {}).Cancel();
}

}  // namespace UI::Mvvm::Common
