#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/render/Typeface.h"
#include "engine/render/UiAtlas.h"
#include "engine/ui/Sprite.h"

class Worker;

namespace Engine {

/// Sprites and glyphs as textures, each rasterised when it is first wanted at a size. Sprites can be asked for
/// ahead, and are then rasterised on a thread of its own meanwhile.
class UiPictures {
public:
    UiPictures();
    UiPictures(const UiPictures&) = delete;
    UiPictures& operator=(const UiPictures&) = delete;
    ~UiPictures();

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
    /// While asking, these only ask for sprites that are missing, and give nothing.
    const Picture& Of(const Sprite& sprite, float scale);
    const Glyph& Of(char32_t code, const Typeface::Style& style);

    /// Makes `Of` begin the work for sprites on its thread and give empty pictures, or else use the results.
    void SetAsking(bool asking) { _asking = asking; }

    /// Forgets the sprites asked for before the last call that have still not been wanted since.
    void ForgetUnwanted();

    /// Forgets everything if the screen's size has changed, or if sizes that are no longer wanted have piled up.
    /// True if it did. Call it between frames only.
    bool DropStale();

private:
    using Key = std::tuple<int, int, int>;  // Sprite, width and height.

    struct Rasterised {
        UiBitmap Bitmap;
        std::string Fault;
    };

    struct Asked {
        std::future<Rasterised> Result;
        bool IsOld = false;
    };

    static Rasterised Rasterise(const std::string& svg, glm::ivec2 size);

    Typeface _typeface;
    UiAtlas _atlas;
    std::map<Key, Picture> _pictures;
    std::map<std::tuple<char32_t, bool, int, int>, Glyph> _glyphs;  // By character and style.
    Vector2 _screenSize{};
    std::map<Key, Asked> _asked;
    std::unique_ptr<Worker> _worker;  // Rasterises what is asked for ahead.
    bool _asking = false;
};

}  // namespace Engine
