/*
 * Cuts text into views without copying a character, so the caller must keep the text alive as long
 * as the pieces. Splitting always gives at least one piece until the empty ones are dropped.
 */
#include "dataformat/contract/TextPieces.h"

#include <string>

#include "runtime/Errors.h"

namespace Halvor::ByteParser::TextPieces {

Pieces SplitAll(std::string_view text, std::string_view separators) {
    Pieces pieces;
    while (true) {
        const size_t end = text.find_first_of(separators);
        pieces.push_back(text.substr(0, end));
        // Must come before the cut below: `npos + 1` wraps to 0, and the loop would never end.
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

Pieces Split(std::string_view text, std::string_view separators) {
    Pieces pieces = SplitAll(text, separators);
    // Compares by content, so "a,,b" leaves "a" and "b".
    std::erase(pieces, std::string_view());
    return pieces;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) return {};
    // With "  ab ", first is 2 and last is 3, so the length is 3 + 1 - 2 = 2.
    return text.substr(first, text.find_last_not_of(characters) + 1 - first);
}

std::string_view At(const Pieces& pieces, size_t index) {
    // The message counts from one: index 2 of two pieces is reported as item 3.
    if (index >= pieces.size()) throw OutOfRangeError("The text has no item " + std::to_string(index + 1) + ".");
    return pieces[index];
}

}  // namespace Halvor::ByteParser::TextPieces
