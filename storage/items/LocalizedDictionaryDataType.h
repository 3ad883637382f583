#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dataformat/BaseLibrary.h"
#include "runtime/Dictionary.h"

namespace Halvor::Storage::DataTypes {

/// Texts by language code. A field of this type is localized: its texts are items of their own, not part of the row.
struct LocalizedTexts : Dictionary<std::string, std::string> {
    using Dictionary::Dictionary;
};

/// Takes no bytes. What it decodes is therefore only a placeholder, the text "<Localized data>".
class LocalizedDictionaryDataType final : public ByteParser::DataTypes::Generic::DictionaryDataType<LocalizedTexts> {
public:
    static const LocalizedDictionaryDataType& Instance();

    uint8_t Size() const override { return 0; }
    void WriteData(ByteParser::BinaryWriter&, const LocalizedTexts&) const override {}
    void ToByteArray(ByteParser::BinaryWriter&, const AnyValue&) const override {}
    AnyValue ToObject(ByteParser::BinaryReader& reader) const override;

    /// From "EN:Hello RU:Privet". A text runs up to the next code, blanks included; of a repeated code the first
    /// counts.
    LocalizedTexts CustomParse(std::string_view value) const override;

protected:
    LocalizedTexts Read(ByteParser::BinaryReader& reader) const override;
};

}  // namespace Halvor::Storage::DataTypes
