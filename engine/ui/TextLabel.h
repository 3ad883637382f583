#pragma once

#include <string>
#include <utility>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Text in the game's typeface, with the markup of `RichText`. Unlike other graphics it lets presses through by
/// default.
class TextLabel : public Graphic {
public:
    TextLabel() { SetRaycastTarget(false); }

    static void Describe(TypeTable<TextLabel>& type);

    /// UTF-8, markup included.
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    float FontSize = 40;  ///< In canvas units, as are the other lengths.
    bool Bold = false;
    Alignment Align = Alignment::Center;
    float LineSpacing = 1.2F;  ///< From baseline to baseline, in font sizes.

    /// Breaks lines between words at the rectangle's width.
    bool Wrap = true;

    /// Makes text that would overflow the rectangle smaller, down to half its size.
    bool ShrinkToFit = true;

    float OutlineWidth = 0;
    Color OutlineColor{0, 0, 0, 1};

    /// No shadow when zero.
    Vector2 ShadowOffset{};
    Color ShadowColor{0, 0, 0, 0.35F};

private:
    std::string _text;
};

}  // namespace Engine
