/*
 * Turns whatever the awaited change throws into a log entry, so the caller carries on.
 */
#include "ui/Mvvm/Popup/PopupView.h"

namespace UI::Mvvm::Popup {

Task<> DespiteFailedSave(Task<> change) {
    try {
        co_await change;
    } catch (...) {
        EngineLog::Exception(std::current_exception());
    }
}

}  // namespace UI::Mvvm::Popup
