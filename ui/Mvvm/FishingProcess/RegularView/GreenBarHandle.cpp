/*
 * Places the target zone at random on the swipe bar, fits its picture and grows it from nothing.
 * Sizes are in canvas units and positions in screen pixels, and `PixelsPerUnit` converts between
 * them. `PlaceOnABar` sets position and width first, because the picture and the returned reach
 * are worked out from both.
 */
#include "ui/Mvvm/FishingProcess/RegularView/GreenBarHandle.h"

#include <algorithm>

#include "core/extensions/animation/AnimationAsync.h"
#include "core/extensions/async/TaskExt.h"
#include "engine/scene/Random.h"

namespace UI::Mvvm::FishingProcess::RegularView::Component {

namespace {

// Bounds of the zone's random width, in canvas units.
constexpr int MinWidth = 64;
constexpr int WidthLimit = 128;
constexpr float GrowTime = 0.24F;
constexpr float MinHeightScale = 0.83F;

}  // namespace

void GreenBarHandle::Describe(TypeTable<GreenBarHandle>& type) {
    type.Base<Engine::Component>();
    type.Field("tr", &GreenBarHandle::_tr).Required();
    type.Field("picture", &GreenBarHandle::_picture).Required();
    type.Field("leftPoint", &GreenBarHandle::_leftPoint).Required();
    type.Field("rightPoint", &GreenBarHandle::_rightPoint).Required();
    type.Field("overhang", &GreenBarHandle::_overhang);
}

float GreenBarHandle::Reach() const {
    return Width() * PixelsPerUnit();
}

Engine::Vector3 GreenBarHandle::PlaceOnABar() {
    const float left = _leftPoint->Position().x;
    const float right = _rightPoint->Position().x;
    // Used twice: as the place along the bar, from 0 at the left point to 1 at the right, and
    // below as the height scale.
    const float along = Engine::Random::Value();
    Engine::Vector3 position = Pos();
    position.x = left + (right - left) * along;
    _tr->SetPosition(position);
    _tr->SetOwnSize({Engine::Random::Range(MinWidth, WidthLimit), _tr->OwnSize().y});
    FitPicture();

    _tr->SetLocalScale(Engine::Vector3(0));
    // The height follows the place but never drops under the minimum: 0.4 along the bar gives
    // 0.83, and 0.9 gives 0.9.
    const Engine::Vector3 grown{1, std::max(along, MinHeightScale), 1};
    Extension::TaskExt::Forget(Extension::AnimationAsync::LerpScale(_tr, GrowTime, grown, _cts.Token()));
    return {position.x, position.y, Reach()};
}

float GreenBarHandle::PixelsPerUnit() const {
    // The parent's, since the zone's own scale is animated.
    return _tr->Parent()->WorldScale().x;
}

// The picture covers all that counts, except what lies off the bar, where the handle never goes.
void GreenBarHandle::FitPicture() {
    const auto offsetOf = [this](const Engine::Transform& end) {
        return (end.Position().x - Pos().x) / PixelsPerUnit();
    };
    // Both ends are offsets from the zone's position. With a width of 100, an overhang of 10 and
    // the left point 30 units away, `from` is -40 and not -100. If the right point is far off,
    // `to` is 100, so the picture is 140 wide and centred at 30.
    const float from = std::max(-Width(), offsetOf(*_leftPoint) - _overhang);
    const float to = std::min(Width(), offsetOf(*_rightPoint) + _overhang);
    _picture->SetOwnSize({to - from, _picture->OwnSize().y});
    _picture->SetAnchoredPosition({(from + to) / 2, 0});
}

}  // namespace UI::Mvvm::FishingProcess::RegularView::Component
