/*
 * Turns a placed image or label into quads for the batch, with textures from the picture cache.
 * Positions are first worked out in the graphic's own space at pixel scale, then snapped, and only
 * the batch applies the transform to the screen. Images become one quad, or up to nine when
 * sliced, cut off at the fill amount. Labels become layers of glyph quads. Order matters
 * throughout, because the batch draws later quads over earlier ones.
 */
#include "engine/render/UiPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/TextLayout.h"

namespace Engine {
namespace {

// Glyphs have two texels to a pixel, which the texture filter averages exactly. So letters can be spaced to half a
// pixel without blurring, and stay sharp while a popup overshoots its size.
constexpr float GlyphDensity = 2;

// Below this many pixels a plain quad saves less than its draw call costs.
constexpr float LargeArea = 20000;

bool IsNear(Vector2 left, Vector2 right) {
    return glm::distance(left, right) < 1e-4F;
}

float Smaller(Vector2 pair) {
    return std::min(pair.x, pair.y);
}

// With a scale factor of 1.5, a length of 20 canvas units is 20 * 1.5 * 2 = 60 texels.
int GlyphTexels(float length) {
    return static_cast<int>(std::lround(length * Canvas::ScaleFactor() * GlyphDensity));
}

}  // namespace

// The axes are divided by the scale because positions handed to the batch already contain it; the
// translation is in pixels and stays. Each of the last three members is computed from the one
// before, so their declaration order matters.
UiPainter::UiPainter(const PlacedGraphic& graphic, UiPictures& pictures, UiBatch& batch)
    : _graphic(graphic),
      _pictures(pictures),
      _batch(batch),
      _scale(Canvas::ScaleFactor()),
      _toScreen(Vector2(graphic.ToPicture[0]) / _scale, Vector2(graphic.ToPicture[1]) / _scale,
                Vector2(graphic.ToPicture[3])),
      _onGrid(IsNear(_toScreen[0], {1, 0}) && IsNear(_toScreen[1], {0, 1})) {}

void UiPainter::Paint() {
    if (const auto* image = dynamic_cast<const Image*>(_graphic.Source)) {
        PaintImage(*image);
    } else if (const auto* label = dynamic_cast<const TextLabel*>(_graphic.Source)) {
        PaintLabel(*label);
    }
}

void UiPainter::PaintImage(const Image& image) {
    const Sprite* sprite = _graphic.StandIn ? _graphic.StandIn : image.GetSprite().get();
    Vector2 size = _graphic.Bounds.Size() * _scale;
    // The smaller ratio makes the picture fit: a 50 by 50 sprite in 200 by 100 pixels has ratios 4
    // and 2, and becomes 100 by 100.
    if (sprite && image.KeepAspect) size = sprite->Size * Smaller(size / sprite->Size);
    const Vector2 corner = _graphic.Bounds.Center() * _scale - size / 2.0F;
    // A whole picture keeps its size wherever it lies, so that texels meet pixels. Others keep to their edges.
    const bool isWhole = sprite && !sprite->IsSliced();
    // With no screen offset, a start of 10.4 and a size of 20.3 give a whole picture 10..30. Other
    // graphics snap both edges on their own, here to 10..31, so two that share an edge still meet.
    const Rect bounds{Snap(corner), Snap((isWhole ? Snap(corner) : corner) + size)};
    if (bounds.IsEmpty()) return;

    Vector2 filled{1};
    filled[static_cast<int>(image.FillAxis)] = image.FillAmount();
    const Rect shown{bounds.Min, bounds.At(filled)};

    if (!sprite) {
        _batch.Add(_toScreen, shown, {}, Premultiplied(image.GetColor()));
    } else if (sprite->IsSliced()) {
        PaintSliced(image, *sprite, bounds, shown);
    } else if (const UiAtlas::Region& region = _pictures.Of(*sprite, Smaller(size / sprite->Size)).Region;
               region.Texture) {
        // While the cache is only being asked, the region has no texture and this is skipped, but
        // the call to Of has already started the work.
        AddClipped(bounds, shown, region, Premultiplied(image.GetColor()));
    }
}

void UiPainter::PaintSliced(const Image& image, const Sprite& sprite, const Rect& bounds, const Rect& shown) {
    const UiPictures::Picture& picture = _pictures.Of(sprite, _scale * image.BorderScale);
    if (!picture.Region.Texture) return;

    // Where the borders would overlap they all shrink alike, so that corners stay round.
    const Vector2 low(sprite.Border.Left, sprite.Border.Bottom);
    const Vector2 high(sprite.Border.Right, sprite.Border.Top);
    // The floor of 1 avoids dividing by zero without borders. Borders of 20 and 20 units in 30
    // pixels give 0.75, so each takes 15.
    const float scale = std::min(_scale * image.BorderScale, Smaller(bounds.Size() / glm::max(low + high, 1.0F)));
    const std::array edges{bounds.Min, bounds.Min + low * scale, bounds.Max - high * scale, bounds.Max};
    const Rect& whole = picture.Region.Coordinates;
    const std::array cuts{whole.Min, whole.At(low / sprite.Size), whole.At(1.0F - high / sprite.Size), whole.Max};
    const auto cell = [](const auto& lines, size_t x, size_t y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };

    const Vector4 color = Premultiplied(image.GetColor());
    const Rect middle = cell(edges, 1, 1);
    // A plain quad splits the batch into another run, so it must be large to pay: 200 by 100
    // pixels is not enough, 200 by 101 is.
    const bool plainMiddle = picture.FlatMiddle && middle.Width() * middle.Height() > LargeArea;
    // Added before the other cells, so that those eight stay together in one run. Both colours are
    // premultiplied, and so is their product.
    if (plainMiddle) AddClipped(middle, shown, {}, color * *picture.FlatMiddle);
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            if (plainMiddle && x == 1 && y == 1) continue;
            AddClipped(cell(edges, x, y), shown, {picture.Region.Texture, cell(cuts, x, y)}, color);
        }
    }
}

void UiPainter::AddClipped(const Rect& bounds, const Rect& shown, UiAtlas::Region region, Vector4 color) {
    // Only Max is cut, since `shown` starts at the picture's own Min. A cell 0..40 with `shown`
    // ending at 30 keeps 0..30, and its texture coordinates end at 0.75 of their span.
    const Rect clipped{bounds.Min, glm::min(bounds.Max, shown.Max)};
    if (clipped.IsEmpty()) return;
    region.Coordinates.Max = region.Coordinates.At(clipped.Size() / bounds.Size());
    _batch.Add(_toScreen, clipped, region, color);
}

Typeface::Style UiPainter::StyleOf(const TextLabel& label, float fontSize, bool outlined) {
    // The outline shrinks with the text: a width of 4 at font size 40 becomes 2 when the layout
    // settles on 20.
    const int outline = outlined ? GlyphTexels(label.OutlineWidth * fontSize / label.FontSize) : 0;
    return {label.Bold, std::max(1, GlyphTexels(fontSize)), outline};
}

void UiPainter::PaintLabel(const TextLabel& label) {
    // One layout serves all layers, so shadow, outline and letters agree on every pen position.
    const TextLayout layout = TextLayout::Of(label, _graphic.Bounds, _pictures.Metrics());

    // Without `plain`, each character has its own colour.
    const auto paintLayer = [&](bool outlined, Vector2 offset, const Color* plain) {
        Typeface::Style style = StyleOf(label, layout.FontSize, outlined);
        for (const auto& [character, pen] : layout.Glyphs) {
            style.Bold = character.Bold;
            const auto& [region, texels] = _pictures.Of(character.Code, style);
            // The horizontal step is half a pixel: 10.3 becomes floor(20.6 + 0.51) * 0.5 = 10.5
            // across, but 10 down.
            const Vector2 origin = Snap((pen + offset) * _scale, {1 / GlyphDensity, 1});
            // A plain layer takes only the character's alpha, so a fading letter takes its shadow
            // and outline along.
            const Vector4 color = plain ? Premultiplied(*plain) * character.Tint.A : Premultiplied(character.Tint);
            _batch.Add(_toScreen, {origin + texels.Min / GlyphDensity, origin + texels.Max / GlyphDensity}, region,
                       color);
        }
    };

    const bool outlined = label.OutlineWidth > 0;
    // Back to front: shadow, outline, then the letters themselves.
    if (label.ShadowOffset != Vector2{}) paintLayer(outlined, label.ShadowOffset, &label.ShadowColor);
    if (outlined) paintLayer(true, {}, &label.OutlineColor);
    paintLayer(false, {}, nullptr);
}

Vector2 UiPainter::Snap(Vector2 point, Vector2 grid) const {
    // Not quite a half, which is just where laid-out edges tend to fall and rounding noise would decide.
    constexpr float RoundUpFrom = 0.51F;
    // Snapping happens on the screen, so the offset is added first and then taken off: with an
    // offset of 0.25, 10.4 becomes 10.75, which lands on pixel 11.
    return _onGrid ? glm::floor((point + _toScreen[2]) / grid + RoundUpFrom) * grid - _toScreen[2] : point;
}

Vector4 UiPainter::Premultiplied(Color color) const {
    // Clamped before multiplying, so that no colour channel can exceed the alpha.
    const Vector4 tinted = glm::clamp(color.ToVector() * _graphic.Tint, 0.0F, 1.0F);
    return {Vector3(tinted) * tinted.a, tinted.a};
}

}  // namespace Engine
