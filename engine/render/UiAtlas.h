#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/UiBitmap.h"
#include "engine/ui/Rect.h"

namespace Engine {

/// Packs bitmaps into a few textures, so that most of a screen is drawn without changing textures.
class UiAtlas {
public:
    struct Region {
        unsigned Texture = 0;  ///< 0 for none.
        Rect Coordinates;      ///< `Min` belongs to the picture's bottom-left corner.
    };

    UiAtlas() = default;
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;
    ~UiAtlas() { Clear(); }

    /// `bitmap` must not be empty.
    Region Add(const UiBitmap& bitmap);

    /// Frees the textures, which ends all regions.
    void Clear();

    int64_t TexelCount() const;

private:
    /// A row of bitmaps of about the same height.
    struct Shelf {
        glm::ivec2 Next{};
        int Height = 0;
    };

    struct Page {
        unsigned Texture = 0;
        glm::ivec2 Size{};
        std::vector<Shelf> Shelves;

        /// A shelf with room for `size`, or null.
        Shelf* ShelfFor(glm::ivec2 size);
    };

    Page& PageFor(glm::ivec2 size);

    std::vector<Page> _pages;
};

}  // namespace Engine
