/*
 * Places bitmaps in texture pages, each divided into shelves that fill from left to right. `Add`
 * takes the first page with room, or a new one, uploads the picture and returns where it lies.
 * Space is never reclaimed singly; `Clear` drops all pages. Uploading and clearing, and so
 * destruction too, need the GL context of the textures to be current.
 */
#include "engine/render/UiAtlas.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// One page holds nearly everything at the usual window size, so that textures seldom change.
constexpr int PageSide = 2048;

}  // namespace

UiAtlas::Region UiAtlas::Add(const UiBitmap& bitmap) {
    // A rim of its own edge keeps the neighbours out of a picture's filtering.
    const UiBitmap rimmed = bitmap.Cut({-1, -1}, bitmap.Size + 2, true);
    Page& page = PageFor(rimmed.Size);
    // Not null: `PageFor` has either just found or opened a fitting shelf here, or made a page
    // large enough for one.
    Shelf& shelf = *page.ShelfFor(rimmed.Size);
    glBindTexture(GL_TEXTURE_2D, page.Texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf.Next.x, shelf.Next.y, rimmed.Size.x, rimmed.Size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, rimmed.Pixels.data());

    // The added 1 steps over the rim, which is uploaded but left out of the region.
    const Vector2 topLeft = Vector2(shelf.Next + 1) / Vector2(page.Size);
    const Vector2 bottomRight = Vector2(shelf.Next + 1 + bitmap.Size) / Vector2(page.Size);
    shelf.Next.x += rimmed.Size.x;
    return {page.Texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

void UiAtlas::Clear() {
    for (const Page& page : _pages) glDeleteTextures(1, &page.Texture);
    _pages.clear();
}

int64_t UiAtlas::TexelCount() const {
    int64_t count = 0;
    // Widened before multiplying, so that the product is computed in 64 bits.
    for (const Page& page : _pages) count += int64_t{page.Size.x} * page.Size.y;
    return count;
}

UiAtlas::Shelf* UiAtlas::Page::ShelfFor(glm::ivec2 size) {
    for (Shelf& shelf : Shelves) {
        // The height must be at least two thirds of the shelf's, to limit waste: a shelf of 30
        // takes heights from 20 to 30.
        const bool isSnug = size.y <= shelf.Height && 3 * size.y >= 2 * shelf.Height;
        if (isSnug && shelf.Next.x + size.x <= Size.x) return &shelf;
    }
    const int top = Shelves.empty() ? 0 : Shelves.back().Next.y + Shelves.back().Height;
    if (size.x > Size.x || top + size.y > Size.y) return nullptr;
    // Opens the shelf even when only asked whether there is room. The pointer holds until the page
    // gains another shelf.
    return &Shelves.emplace_back(Shelf{{0, top}, size.y});
}

UiAtlas::Page& UiAtlas::PageFor(glm::ivec2 size) {
    for (Page& page : _pages) {
        if (page.ShelfFor(size)) return page;
    }
    Page& page = _pages.emplace_back();
    // Anything wider than a page or taller than 682 pixels gets a texture of exactly its own size.
    const bool deservesOwnPage = size.x > PageSide || size.y > PageSide / 3;
    page.Size = deservesOwnPage ? size : glm::ivec2(PageSide);
    glGenTextures(1, &page.Texture);
    glBindTexture(GL_TEXTURE_2D, page.Texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, page.Size.x, page.Size.y);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
    return page;
}

}  // namespace Engine
