#pragma once

#include "engine/render/UiBatch.h"
#include "engine/render/UiPictures.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Engine {

/// Turns one graphic into quads. It works in the graphic's own space scaled to pixels, and puts a graphic that is
/// neither turned nor scaled on the pixel grid, where it is sharpest.
class UiPainter {
public:
    UiPainter(const PlacedGraphic& graphic, UiPictures& pictures, UiBatch& batch);

    void Paint();

    /// How the glyphs of `label` are rasterised at `fontSize`.
    static Typeface::Style StyleOf(const TextLabel& label, float fontSize, bool outlined);

private:
    void PaintImage(const Image& image);
    void PaintSliced(const Image& image, const Sprite& sprite, const Rect& bounds, const Rect& shown);
    void PaintLabel(const TextLabel& label);

    /// Adds the part of a quad that lies within `shown`.
    void AddClipped(const Rect& bounds, const Rect& shown, UiAtlas::Region region, Vector4 color);

    /// The nearest point on a grid of that many pixels, if the graphic is on the grid at all.
    Vector2 Snap(Vector2 point, Vector2 grid = Vector2(1)) const;

    Vector4 Premultiplied(Color color) const;

    const PlacedGraphic& _graphic;
    UiPictures& _pictures;
    UiBatch& _batch;
    float _scale;  // Pixels to a canvas unit.
    glm::mat3x2 _toScreen;
    bool _onGrid;
};

}  // namespace Engine
