#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UI::Mvvm::HUD::Component {

/// A bar with a handle that rides on the edge of its fill, and grows as the bar fills.
class HorizontalEdgeProgressBar : public Engine::Component {
public:
    static void Describe(TypeTable<HorizontalEdgeProgressBar>& type);

    /// `value` is clamped to 0..`maxSlider`.
    void UpdateBar(float value);

private:
    Ref<Engine::Transform> _leftEPos;
    Ref<Engine::Transform> _rightEPos;
    Ref<Engine::Image> _fillImg;
    Ref<Engine::RectTransform> _handle;
    float _maxSlider = 1;
    float _minScale = 0.9F;
    float _maxScale = 1;
};

}  // namespace UI::Mvvm::HUD::Component
