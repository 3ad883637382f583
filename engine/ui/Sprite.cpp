/*
 * Imports an SVG text as a sprite, reading its size and stretch border from the root tag without
 * parsing the rest. Import stores the text, cuts out the tag with RootTag and reads the attributes
 * with Numbers. A missing or non-positive size, or a border that does not fit, ends in an
 * AssetError.
 */
#include "engine/ui/Sprite.h"

#include <iterator>
#include <locale>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
namespace {

std::string_view RootTag(std::string_view svg) {
    const size_t start = svg.find("<svg");
    // Without a closing bracket the count becomes huge, and substr stops at the end of the text.
    return start == std::string_view::npos ? "" : svg.substr(start, svg.find('>', start) - start);
}

/// The numbers with which an attribute's value starts; none when the tag lacks the attribute.
std::vector<float> Numbers(std::string_view tag, const std::string& attribute) {
    const std::string key = attribute + '=';
    for (size_t at = tag.find(key); at != std::string_view::npos; at = tag.find(key, at + 1)) {
        // The search for width= also hits the end of stroke-width=, where the character before is
        // a hyphen.
        const bool endsLongerName = tag[at - 1] > ' ';
        if (endsLongerName) continue;
        std::istringstream value{std::string(tag.substr(at + key.size()))};
        // Keeps the decimal point a dot, whatever the global locale.
        value.imbue(std::locale::classic());
        value.ignore();  // The opening quote.
        return {std::istream_iterator<float>(value), {}};
    }
    return {};
}

}  // namespace

void Sprite::Describe(TypeTable<Sprite>& type) {
    type.Base<Asset>().With(Importer{".svg", &Sprite::Import});
}

std::shared_ptr<Asset> Sprite::Import(std::string svg) {
    auto sprite = New<Sprite>();
    sprite->Svg = std::move(svg);
    // A view into sprite->Svg, so that text must not change while root is in use.
    const std::string_view root = RootTag(sprite->Svg);

    const std::vector<float> width = Numbers(root, "width");
    const std::vector<float> height = Numbers(root, "height");
    if (width.empty() || height.empty() || width[0] <= 0 || height[0] <= 0) {
        throw AssetError("the svg element needs a positive width and height.");
    }
    sprite->Size = {width[0], height[0]};

    const std::vector<float> border = Numbers(root, "data-border");
    if (border.empty()) return sprite;
    if (border.size() != 4) throw AssetError("data-border needs four numbers: left, bottom, right and top.");
    sprite->Border = {border[0], border[1], border[2], border[3]};
    // Left and right edges of 32 in a picture 64 wide add up to its width and are refused.
    if (glm::any(glm::greaterThanEqual(sprite->Border.Total(), sprite->Size))) {
        throw AssetError("data-border leaves no middle to stretch.");
    }
    return sprite;
}

}  // namespace Engine
