#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace Tamsk::Extensions::GraphicExtension {

void SetAlpha(Engine::Graphic& graphic, float alpha);

/// An opaque colour, each channel drawn from `range.x` to `range.y`.
void RandomColor(Engine::Graphic& graphic, Engine::Vector2 range);

/// Keeps hue and saturation, and makes the colour opaque.
void Brightness(Engine::Graphic& graphic, float v);

/// "#RRGGBB".
std::string ToRGBHex(Engine::Color c);

}  // namespace Tamsk::Extensions::GraphicExtension
