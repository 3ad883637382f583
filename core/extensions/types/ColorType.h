#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/NumberText.h"

namespace Halvor::Types::Structs {

/// A colour as one number. Whoever stores it decides where the channels lie.
class ColorType {
public:
    ColorType() = default;
    explicit ColorType(int32_t color) : _color(color) {}
    explicit ColorType(std::string_view colorStr) : _color(NumberText::Parse<int32_t>(colorStr)) {}

    int32_t Color() const { return _color; }
    std::string ToString() const { return std::to_string(_color); }

    bool operator==(const ColorType&) const = default;

private:
    int32_t _color = 0;
};

}  // namespace Halvor::Types::Structs
