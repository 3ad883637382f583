/*
 * Keeps the last distance and writes it to the label through a format that the scene may set.
 */
#include "ui/Mvvm/FishingProcess/StickyView/DistanceHint.h"

#include <fmt/format.h>

namespace UI::Mvvm::FishingProcess::StickyView::Component {

void DistanceHint::Describe(TypeTable<DistanceHint>& type) {
    type.Base<EnableableWidget>();
    type.Field("text", &DistanceHint::_text).Required();
    type.Field("format", &DistanceHint::_format);
}

void DistanceHint::SetDistance(float distance) {
    _distance = distance;
    // `fmt::runtime` is needed because the format is not a compile-time constant. A malformed one
    // throws here.
    _text->SetText(fmt::format(fmt::runtime(_format), distance));
}

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
