#pragma once

#include <memory>
#include <utility>

#include "engine/ui/Axis.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// A sprite multiplied by the colour, or the plain colour without one. A sprite with a border is nine-sliced.
class Image : public Graphic {
public:
    static void Describe(TypeTable<Image>& type);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    /// How much of the image shows, from its left or bottom edge.
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);

    Axis FillAxis = Axis::Horizontal;

    /// Fits the sprite into the middle of the rectangle instead of stretching it.
    bool KeepAspect = false;

    /// Scales the border of a sliced sprite, and so the radius of its corners.
    float BorderScale = 1;

private:
    std::shared_ptr<Sprite> _sprite;
    float _fillAmount = 1;
};

}  // namespace Engine
