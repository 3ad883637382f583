/*
 * Cuts a text such as "EN:Hello RU:Privet" into a dictionary of texts by language code. The pieces
 * are views into the caller's string, and the parser copies them before it returns. The decoding
 * methods leave the reader where it is, since the type writes no bytes.
 */
#include "storage/items/LocalizedDictionaryDataType.h"

#include <algorithm>
#include <vector>

#include "core/extensions/logging/Log.h"

namespace Halvor::Storage::DataTypes {
namespace {

constexpr size_t CodeLength = 2;

bool StartsWithCode(std::string_view text) {
    const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
    return text.size() >= CodeLength && std::ranges::all_of(text.substr(0, CodeLength), isCapital);
}

/// Text, code, text, code, ..., text: cut around every code that a colon follows.
std::vector<std::string_view> SplitAtCodes(std::string_view text) {
    // "EN:Hello RU:Privet" gives "", "EN", "Hello ", "RU", "Privet".
    std::vector<std::string_view> pieces;
    // Starting at 2 ensures two characters before the colon, so the subtraction below cannot wrap.
    for (size_t colon = text.find(':', CodeLength); colon != std::string_view::npos;) {
        const size_t code = colon - CodeLength;
        if (StartsWithCode(text.substr(code))) {
            pieces.push_back(text.substr(0, code));
            pieces.push_back(text.substr(code, CodeLength));
            text.remove_prefix(colon + 1);
            colon = text.find(':', CodeLength);
        } else {
            colon = text.find(':', colon + 1);
        }
    }
    // Without a code this is the only piece, and the parse gives an empty dictionary.
    pieces.push_back(text);
    return pieces;
}

}  // namespace

const LocalizedDictionaryDataType& LocalizedDictionaryDataType::Instance() {
    static const LocalizedDictionaryDataType instance;
    return instance;
}

AnyValue LocalizedDictionaryDataType::ToObject(ByteParser::BinaryReader& /*reader*/) const {
    return AnyValue::From("<Localized data>");
}

LocalizedTexts LocalizedDictionaryDataType::CustomParse(std::string_view value) const {
    const std::vector<std::string_view> pieces = SplitAtCodes(value);
    LocalizedTexts texts;
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        if (!StartsWithCode(pieces[i])) continue;
        // Stepping over an added text keeps its capitals from being taken for a code, as with "OK
        // " in "EN:OK RU:Da".
        if (texts.TryAdd(std::string(pieces[i].substr(0, CodeLength)), std::string(pieces[i + 1]))) ++i;
    }
    return texts;
}

LocalizedTexts LocalizedDictionaryDataType::Read(ByteParser::BinaryReader& /*reader*/) const {
    Logger::Log::Error("LocalizedDictionaryDataType.Read was called! This should never happen");
    return {};
}

}  // namespace Halvor::Storage::DataTypes
