/*
 * Respells identifiers and searches text byte by byte, independent of the locale; bytes outside
 * ASCII are never altered by the case helpers. Replace is the splitter underneath: ToCamelCase
 * drops underscores with it and ClearNewLineSpaces drops tabs and breaks. ToPascalCase only raises
 * the first letter of what ToCamelCase returns.
 */
#include "core/extensions/utility/StringExtension.h"

#include <algorithm>

namespace Tamsk::Extensions::StringExtension {

namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

char Lower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string ToCamelCase(std::string_view s) {
    const std::string joined = Replace(s, "_", "");
    // This also guarantees the first character that text[0] needs, here and in ToPascalCase, which
    // turns such input into "Null".
    if (joined.empty()) return "null";

    // A run of capitals keeps its first, and its last if that starts the next word.
    std::string text = joined;
    for (size_t i = 1; i < joined.size(); ++i) {
        // The tests read `joined`, because letters already lowered in `text` would hide the run.
        // In "HTTPServer" T, T and P are lowered, but S stays since "e" follows, which ends as
        // "httpServer".
        if (IsUpper(joined[i - 1]) && (i + 1 == joined.size() || IsUpper(joined[i + 1]))) text[i] = Lower(text[i]);
    }
    text[0] = Lower(text[0]);
    return text;
}

std::string ToPascalCase(std::string_view s) {
    std::string text = ToCamelCase(s);
    text[0] = Upper(text[0]);
    return text;
}

std::string SnakeCaseToSpace(std::string_view title) {
    std::string text(title);
    std::ranges::replace(text, '_', ' ');
    return text;
}

std::string CamelCaseToSpace(std::string_view input) {
    std::string text;
    for (size_t i = 0; i < input.size(); ++i) {
        if (i > 0 && IsUpper(input[i])) {
            // In "HUDScreen" only S has a capital before it and a small letter after it, so the
            // space goes there. A capital after a digit gets none: "Level2Boss" stays whole.
            const bool followsAcronym = IsUpper(input[i - 1]) && i + 1 < input.size() && IsLower(input[i + 1]);
            if (IsLower(input[i - 1]) || followsAcronym) text += ' ';
        }
        text += input[i];
    }
    return text;
}

std::string Replace(std::string_view s, std::string_view separators, std::string_view newVal) {
    std::string text;
    for (size_t start = s.find_first_not_of(separators); start != std::string_view::npos;) {
        const size_t end = s.find_first_of(separators, start);
        // Added only between pieces, so "_a__b_" split at "_" and joined with "-" gives "a-b".
        if (!text.empty()) text += newVal;
        // For the last piece `end` is npos; substr then takes the rest, and the next search finds
        // nothing and ends the loop.
        text += s.substr(start, end - start);
        start = s.find_first_not_of(separators, end);
    }
    return text;
}

std::string ClearNewLineSpaces(std::string_view s) {
    return Replace(s, "\t\n\r", "");
}

bool Contains(std::optional<std::string_view> source, std::string_view toCheck, Comparison comp) {
    if (!source) return false;
    const auto same = [comp](char a, char b) { return comp == Comparison::IgnoreCase ? Lower(a) == Lower(b) : a == b; };
    // An empty `toCheck` is tested apart, because its match is an empty range and would look like
    // a failure.
    return toCheck.empty() || !std::ranges::search(*source, toCheck, same).empty();
}

}  // namespace Tamsk::Extensions::StringExtension
