#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/ui/Rect.h"

namespace Engine {

/// A picture, kept as SVG so that it can be drawn sharp at any size.
class Sprite : public Asset {
public:
    static void Describe(TypeTable<Sprite>& type);

    /// Fails with `AssetError` unless the root element states a positive `width` and `height`.
    static std::shared_ptr<Asset> Import(std::string svg);

    std::string Svg;

    /// The natural size in canvas units.
    Vector2 Size{1};

    /// The edges that keep their size when the picture is stretched, from the root's `data-border`.
    Insets Border;

    bool IsSliced() const { return Border.Total() != Vector2{}; }
};

}  // namespace Engine
