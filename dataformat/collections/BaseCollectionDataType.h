#pragma once

#include <string>
#include <string_view>

#include "dataformat/contract/BaseDataTypeOf.h"
#include "dataformat/wire/DataTypesSize.h"

namespace Halvor::ByteParser::DataTypes::Generic {

/// A collection: at least two bytes of count, and texts that differ only in what separates the elements.
template <class T>
class BaseCollectionDataType : public BaseDataTypeOf<T> {
public:
    uint8_t Size() const override { return DataTypesSize::ShortestPrefix; }
    std::string ToViewString(const T& data) const override { return ToCustomString(data, ToViewStringSeparator()); }
    std::string ToEditString(const T& data) const override { return ToCustomString(data, ToEditStringSeparator()); }

protected:
    virtual std::string_view ToViewStringSeparator() const { return ","; }
    virtual std::string_view ToEditStringSeparator() const { return "\r\n"; }
    virtual std::string_view CustomParseSplitChars() const { return "\r\n"; }
    virtual std::string ToCustomString(const T& data, std::string_view separator) const = 0;
};

}  // namespace Halvor::ByteParser::DataTypes::Generic
