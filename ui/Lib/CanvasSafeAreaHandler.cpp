/*
 * Applies the configured offsets to the rectangle once, on creation, and again whenever `SetArea`
 * is called. The measured safe area only goes to the log.
 */
#include "ui/Lib/CanvasSafeAreaHandler.h"

#include "engine/scene/Screen.h"
#include "runtime/EngineLog.h"

namespace UI::Lib {

void CanvasSafeAreaHandler::Describe(TypeTable<CanvasSafeAreaHandler>& type) {
    type.Base<Engine::Component>();
    type.Field("rtr", &CanvasSafeAreaHandler::_rect).Required();
    type.Field("offsetMin", &CanvasSafeAreaHandler::_offsetMin);
    type.Field("offsetMax", &CanvasSafeAreaHandler::_offsetMax);
}

void CanvasSafeAreaHandler::SetArea() {
    const Engine::Vector4 safeArea = Engine::Screen::SafeArea();
    // Lower edge plus height: an area from 100 with height 1800 ends at 1900, which logs 100 on a
    // screen 2000 high.
    const float safeTop = safeArea.y + safeArea.w;
    EngineLog::Info("TOP SAFE AREA " + ToText(Engine::Screen::Size().y - safeTop));
    _rect->SetOffsets(_offsetMin, _offsetMax);
}

}  // namespace UI::Lib
