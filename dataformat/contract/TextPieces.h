#pragma once

#include <string_view>
#include <vector>

/// Cutting a text up for parsing. The pieces are views of the text.
namespace Halvor::ByteParser::TextPieces {

using Pieces = std::vector<std::string_view>;

/// Splits at each of the `separators`, keeping empty pieces.
Pieces SplitAll(std::string_view text, std::string_view separators);

/// The same without the empty pieces.
Pieces Split(std::string_view text, std::string_view separators);

/// `text` without any of the `characters` at either end.
std::string_view Trim(std::string_view text, std::string_view characters);

/// Fails with `OutOfRangeError` when there are too few pieces.
std::string_view At(const Pieces& pieces, size_t index);

}  // namespace Halvor::ByteParser::TextPieces
