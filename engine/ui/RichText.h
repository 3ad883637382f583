#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Color.h"

namespace Engine::RichText {

struct Character {
    char32_t Code = 0;
    bool Bold = false;
    Color Tint;
};

/// Decodes UTF-8 with the tags `<b>` and `<color=#RRGGBB>` (or `#RRGGBBAA`). Tags nest, and one left open holds to
/// the end. Anything else in angle brackets is ordinary text. A tag's colour takes on the alpha of `color`, so that
/// a label fades as a whole.
std::vector<Character> Parse(std::string_view text, bool bold, Color color);

}  // namespace Engine::RichText
