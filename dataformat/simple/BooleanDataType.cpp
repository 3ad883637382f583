/*
 * Parses a boolean from text, trying a number before a word.
 */
#include "dataformat/simple/BooleanDataType.h"

#include <optional>

namespace Halvor::ByteParser::DataTypes::Simple {

bool BooleanDataType::CustomParse(std::string_view value) const {
    // A number that fits a byte ends here: "2" gives false and does not reach ParseBool.
    if (const std::optional<uint8_t> number = NumberText::TryParse<uint8_t>(value)) return *number == 1;
    std::string word(NumberText::Trim(value));
    for (char& letter : word) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return ::detail::ParseBool(word);
}

}  // namespace Halvor::ByteParser::DataTypes::Simple
