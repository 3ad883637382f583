#pragma once

#include <string>
#include <string_view>

#include "dataformat/contract/BaseDataTypeOf.h"

namespace Halvor::ByteParser::DataTypes::Simple {

class BooleanDataType final : public BaseDataTypeOf<bool> {
public:
    uint8_t Size() const override { return 1; }
    void WriteData(BinaryWriter& writer, const bool& data) const override { writer.Write<uint8_t>(data ? 1 : 0); }

    /// From a number up to 255, of which only 1 is true, or from "True" or "False" in any letter case.
    bool CustomParse(std::string_view value) const override;

    std::string ToEditString(const bool& data) const override { return data ? "1" : "0"; }

protected:
    bool Read(BinaryReader& reader) const override { return reader.Read<uint8_t>() != 0; }
};

}  // namespace Halvor::ByteParser::DataTypes::Simple
