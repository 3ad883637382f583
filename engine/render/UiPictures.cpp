#include "engine/render/UiPictures.h"

#include <algorithm>
#include <utility>

#include <SDL_image.h>

#include "engine/scene/Screen.h"
#include "runtime/EngineLog.h"

namespace Engine {
namespace {

constexpr int LargestSide = 4000;

std::optional<Vector4> FlatMiddleOf(const Sprite& sprite, const UiBitmap& bitmap) {
    if (!sprite.IsSliced()) return std::nullopt;
    const Vector2 scale = Vector2(bitmap.Size) / sprite.Size;
    const glm::ivec2 corner = Vector2(sprite.Border.Left, sprite.Border.Top) * scale;
    const glm::ivec2 size = glm::ceil((sprite.Size - sprite.Border.Total()) * scale);
    const UiBitmap middle = bitmap.Cut(corner, size, true);
    const UiBitmap::Pixel first = middle.Pixels.front();
    if (!std::ranges::all_of(middle.Pixels, [first](UiBitmap::Pixel each) { return each == first; }))
        return std::nullopt;
    return Vector4(first) / 255.0F;
}

}  // namespace

const UiPictures::Picture& UiPictures::Of(const Sprite& sprite, float scale) {
    const glm::ivec2 size = glm::clamp(glm::round(sprite.Size * scale), 1.0F, static_cast<float>(LargestSide));
    const auto [entry, isNew] = _pictures.try_emplace({sprite.InstanceId(), size.x, size.y});
    if (!isNew) return entry->second;

    SDL_RWops* source = SDL_RWFromConstMem(sprite.Svg.data(), static_cast<int>(sprite.Svg.size()));
    const UiBitmap bitmap = UiBitmap::Take(IMG_LoadSizedSVG_RW(source, size.x, size.y));
    if (source) SDL_RWclose(source);
    if (bitmap.Pixels.empty()) {
        EngineLog::Error("The picture " + sprite.Name + " cannot be drawn: " + IMG_GetError());
    } else {
        entry->second = {_atlas.Add(bitmap), FlatMiddleOf(sprite, bitmap)};
    }
    return entry->second;
}

const UiPictures::Glyph& UiPictures::Of(char32_t code, const Typeface::Style& style) {
    const auto [entry, isNew] = _glyphs.try_emplace({code, style.Bold, style.Size, style.Outline});
    if (!isNew) return entry->second;

    const auto [bitmap, corner] = _typeface.Rasterise(code, style);
    if (!bitmap.Pixels.empty()) entry->second = {_atlas.Add(bitmap), {corner, corner + bitmap.Size}};
    return entry->second;
}

bool UiPictures::DropStale() {
    // Several times what all the game's screens need together.
    constexpr float SpareTexels = 16e6F;
    constexpr float ScreensOfTexels = 32;

    const Vector2 size = Screen::Size();
    const bool resized = std::exchange(_screenSize, size) != size;
    const bool overgrown = static_cast<float>(_atlas.TexelCount()) > SpareTexels + ScreensOfTexels * size.x * size.y;
    if (!resized && !overgrown) return false;
    _pictures.clear();
    _glyphs.clear();
    _atlas.Clear();
    return true;
}

}  // namespace Engine
