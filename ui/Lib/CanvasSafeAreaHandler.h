#pragma once

#include "engine/ui/RectTransform.h"

namespace UI::Lib {

/// Keeps a rectangle clear of the screen's edges by fixed offsets, and logs how much of the top is really covered.
class CanvasSafeAreaHandler : public Engine::Component {
public:
    static void Describe(TypeTable<CanvasSafeAreaHandler>& type);

    void SetArea();

protected:
    void OnCreate() override { SetArea(); }

private:
    Ref<Engine::RectTransform> _rect;
    Engine::Vector2 _offsetMin{};
    Engine::Vector2 _offsetMax{};
};

}  // namespace UI::Lib
