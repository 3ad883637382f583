/*
 * Keeps sprites and glyphs in an atlas, keyed by what they are and their size in texels. In asking
 * mode, a missing sprite is queued for the worker and an empty picture is returned. Later, outside
 * that mode, Of takes the queued result or rasterises on the spot, and only then touches the
 * atlas. The worker therefore handles bitmaps alone, while the maps and textures stay with the
 * calling thread. Returned references hold until DropStale clears the maps.
 */
#include "engine/render/UiPictures.h"

#include <algorithm>
#include <utility>

#include <SDL_image.h>

#include "engine/scene/Screen.h"
#include "runtime/EngineLog.h"
#include "runtime/Worker.h"

namespace Engine {
namespace {

constexpr int LargestSide = 4000;

std::optional<Vector4> FlatMiddleOf(const Sprite& sprite, const UiBitmap& bitmap) {
    if (!sprite.IsSliced()) return std::nullopt;
    const Vector2 scale = Vector2(bitmap.Size) / sprite.Size;
    // The border's top is used because bitmap rows start at the top. The start is rounded down and
    // the size up.
    const glm::ivec2 corner = Vector2(sprite.Border.Left, sprite.Border.Top) * scale;
    const glm::ivec2 size = glm::ceil((sprite.Size - sprite.Border.Total()) * scale);
    // Repeating the edge keeps a rounded-up size from bringing in clear pixels, which would spoil
    // the comparison.
    const UiBitmap middle = bitmap.Cut(corner, size, true);
    const UiBitmap::Pixel first = middle.Pixels.front();
    if (!std::ranges::all_of(middle.Pixels, [first](UiBitmap::Pixel each) { return each == first; }))
        return std::nullopt;
    return Vector4(first) / 255.0F;
}

}  // namespace

// One thread is as quick to the title as more: the GL driver draws on threads of its own as well, and each thread keeps
// memory of its own.
UiPictures::UiPictures() : _worker(std::make_unique<Worker>(true)) {}

UiPictures::~UiPictures() = default;

UiPictures::Rasterised UiPictures::Rasterise(const std::string& svg, glm::ivec2 size) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Rasterised result{UiBitmap::Take(IMG_LoadSizedSVG_RW(source, size.x, size.y)), {}};
    if (source) SDL_RWclose(source);
    // SDL keeps errors per thread, so the text is fetched here, on the thread that failed, and
    // travels with the result.
    if (result.Bitmap.Pixels.empty()) result.Fault = IMG_GetError();
    return result;
}

const UiPictures::Picture& UiPictures::Of(const Sprite& sprite, float scale) {
    static const Picture none;
    // Rounding lets close scales share an entry: 100 by 50 units at 1.5 or 1.501 are both 150 by
    // 75 texels.
    const glm::ivec2 size = glm::clamp(glm::round(sprite.Size * scale), 1.0F, static_cast<float>(LargestSide));
    const Key key{sprite.InstanceId(), size.x, size.y};
    if (const auto known = _pictures.find(key); known != _pictures.end()) return known->second;

    const auto asked = _asked.find(key);
    if (_asking) {
        if (asked != _asked.end()) return none;
        // A packaged task can only be moved, so a shared pointer makes the job copyable. The job
        // has its own copy of the SVG and does not depend on the sprite's lifetime.
        auto job = std::make_shared<std::packaged_task<Rasterised()>>(
            [svg = sprite.Svg, size] { return Rasterise(svg, size); });
        _asked[key] = {job->get_future()};
        _worker->Add([job] { (*job)(); });
        return none;
    }

    Rasterised result;
    if (asked != _asked.end()) {
        // Waits if the worker has not finished this one yet.
        result = asked->second.Result.get();
        _asked.erase(asked);
    } else {
        result = Rasterise(sprite.Svg, size);
    }
    // The entry is made even when rasterising failed, so the error is logged once and not on every
    // frame.
    Picture& picture = _pictures[key];
    if (result.Bitmap.Pixels.empty()) {
        EngineLog::Error("The picture " + sprite.Name + " cannot be drawn: " + result.Fault);
    } else {
        picture = {_atlas.Add(result.Bitmap), FlatMiddleOf(sprite, result.Bitmap)};
    }
    return picture;
}

const UiPictures::Glyph& UiPictures::Of(char32_t code, const Typeface::Style& style) {
    static const Glyph none;
    // Leaves before an entry is made, or the empty glyph would later pass for a known one.
    if (_asking) return none;
    const auto [entry, isNew] = _glyphs.try_emplace({code, style.Bold, style.Size, style.Outline});
    if (!isNew) return entry->second;

    const auto [bitmap, corner] = _typeface.Rasterise(code, style);
    // A character without pixels keeps its empty entry and is not rasterised again.
    if (!bitmap.Pixels.empty()) entry->second = {_atlas.Add(bitmap), {corner, corner + bitmap.Size}};
    return entry->second;
}

bool UiPictures::DropStale() {
    // Several times what all the game's screens need together.
    constexpr float SpareTexels = 16e6F;
    constexpr float ScreensOfTexels = 32;

    const Vector2 size = Screen::Size();
    const bool resized = std::exchange(_screenSize, size) != size;
    // At 1920 by 1080 the limit is 16 million + 32 * 2,073,600, about 82 million texels.
    const bool overgrown = static_cast<float>(_atlas.TexelCount()) > SpareTexels + ScreensOfTexels * size.x * size.y;
    if (!resized && !overgrown) return false;
    _pictures.clear();
    _glyphs.clear();
    // Dropping these futures does not wait for the worker; results still to come are simply lost.
    _asked.clear();
    _atlas.Clear();
    return true;
}

void UiPictures::ForgetUnwanted() {
    // An entry outlives the first call, which marks it, and goes at the second unless Of has taken
    // its result in between.
    std::erase_if(_asked, [](const auto& entry) { return entry.second.IsOld; });
    for (auto& [key, asked] : _asked) asked.IsOld = true;
}

}  // namespace Engine
