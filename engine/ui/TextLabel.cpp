/*
 * Describes the label's fields for the type table, under names that partly differ from the
 * members', such as size for FontSize and outline for OutlineWidth.
 */
#include "engine/ui/TextLabel.h"

namespace Engine {

void TextLabel::Describe(TypeTable<TextLabel>& type) {
    type.Base<Graphic>();
    type.Field("text", &TextLabel::_text);
    // Starts above zero because TextLayout divides by the font size.
    type.Field("size", &TextLabel::FontSize).Range(1, 400);
    type.Field("bold", &TextLabel::Bold);
    type.Field("align", &TextLabel::Align);
    type.Field("lineSpacing", &TextLabel::LineSpacing).Range(0.5, 4);
    type.Field("wrap", &TextLabel::Wrap);
    type.Field("shrink", &TextLabel::ShrinkToFit);
    type.Field("outline", &TextLabel::OutlineWidth).Range(0, 40);
    type.Field("outlineColor", &TextLabel::OutlineColor);
    type.Field("shadow", &TextLabel::ShadowOffset);
    type.Field("shadowColor", &TextLabel::ShadowColor);
}

}  // namespace Engine
