/*
 * Registers the image's fields and bounds how much of it shows.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace Engine {

void Image::Describe(TypeTable<Image>& type) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::_sprite);
    type.Field("keepAspect", &Image::KeepAspect);
    type.Field("borderScale", &Image::BorderScale).Range(0.05, 8);
    type.Field("fillAmount", &Image::_fillAmount).Range(0, 1);
    type.Field("fillAxis", &Image::FillAxis);
}

void Image::SetFillAmount(float amount) {
    // NaN fails the comparison and becomes 0, whereas std::clamp would let it through.
    _fillAmount = amount > 0 ? std::min(amount, 1.0F) : 0;
}

}  // namespace Engine
