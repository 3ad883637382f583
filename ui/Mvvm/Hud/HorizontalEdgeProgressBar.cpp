/*
 * Derives the fill, the handle's size and its place from one clamped value, so the three stay
 * together.
 */
#include "ui/Mvvm/Hud/HorizontalEdgeProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Math.h"

namespace UI::Mvvm::HUD::Component {

void HorizontalEdgeProgressBar::Describe(TypeTable<HorizontalEdgeProgressBar>& type) {
    using Self = HorizontalEdgeProgressBar;
    type.Base<Engine::Component>();
    type.Field("leftEPos", &Self::_leftEPos).Required();
    type.Field("rightEPos", &Self::_rightEPos).Required();
    type.Field("fillImg", &Self::_fillImg).Required();
    type.Field("handle", &Self::_handle).Required();
    type.Field("maxSlider", &Self::_maxSlider).Range(0, 1);
    type.Field("minScale", &Self::_minScale);
    type.Field("maxScale", &Self::_maxScale);
}

void HorizontalEdgeProgressBar::UpdateBar(float value) {
    // Values beyond the limit, such as experience past its target, stop here.
    const float fill = std::clamp(value, 0.0F, _maxSlider);
    _fillImg->SetFillAmount(fill);

    // With the default scales of 0.9 and 1, a half-full bar gives 0.95.
    const float scale = std::lerp(_minScale, _maxScale, fill);
    _handle->SetLocalScale({scale, scale, 1});
    // The end points are read at each update, so a moved bar is followed at the next one.
    const Engine::Vector2 edge = glm::mix(_leftEPos->Position(), _rightEPos->Position(), fill);
    _handle->SetPosition({edge, 0});
}

}  // namespace UI::Mvvm::HUD::Component
