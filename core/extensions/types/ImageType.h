#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/NumberText.h"

namespace Halvor::Types::Structs {

/// The number by which stored data refers to an image.
class ImageType {
public:
    ImageType() = default;
    explicit ImageType(int32_t imgId) : _imageId(imgId) {}
    explicit ImageType(std::string_view imageStr) : _imageId(NumberText::Parse<int32_t>(imageStr)) {}

    int32_t ImageId() const { return _imageId; }
    std::string ToString() const { return std::to_string(_imageId); }

    bool operator==(const ImageType&) const = default;

private:
    int32_t _imageId = 0;
};

}  // namespace Halvor::Types::Structs
