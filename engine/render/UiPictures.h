#pragma once

#include <map>
#include <optional>
#include <tuple>

#include "engine/render/Typeface.h"
#include "engine/render/UiAtlas.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// Sprites and glyphs as textures, each rasterised when it is first wanted at a size.
class UiPictures {
public:
    struct Picture {
        UiAtlas::Region Region;
        /// The premultiplied colour of a sliced sprite's middle, if that is all one colour.
        std::optional<Vector4> FlatMiddle;
    };

    struct Glyph {
        UiAtlas::Region Region;
        Rect Bounds;  ///< In texels from the pen.
    };

    IFontMetrics& Metrics() { return _typeface; }

    /// `scale` is texels to a unit of the sprite. One that cannot be rasterised is logged and has no texture.
    const Picture& Of(const Sprite& sprite, float scale);
    const Glyph& Of(char32_t code, const Typeface::Style& style);

    /// Forgets everything if the screen's size has changed, or if sizes that are no longer wanted have piled up.
    /// True if it did. Call it between frames only.
    bool DropStale();

private:
    Typeface _typeface;
    UiAtlas _atlas;
    std::map<std::tuple<int, int, int>, Picture> _pictures;         // By sprite, width and height.
    std::map<std::tuple<char32_t, bool, int, int>, Glyph> _glyphs;  // By character and style.
    Vector2 _screenSize{};
};

}  // namespace Engine
