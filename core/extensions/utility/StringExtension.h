#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Letter case is that of ASCII.
namespace Tamsk::Extensions::StringExtension {

enum class Comparison { Ordinal, IgnoreCase };

/// "MAX_Value" gives "maxValue"; a text with nothing but underscores gives "null".
std::string ToCamelCase(std::string_view s);
std::string ToPascalCase(std::string_view s);

std::string SnakeCaseToSpace(std::string_view title);

/// "HUDScreenTime" gives "HUD Screen Time".
std::string CamelCaseToSpace(std::string_view input);

/// The non-empty pieces between any of the separator characters, joined with `newVal`.
std::string Replace(std::string_view s, std::string_view separators, std::string_view newVal);

/// Without tabs and line breaks.
std::string ClearNewLineSpaces(std::string_view s);

bool Contains(std::optional<std::string_view> source, std::string_view toCheck, Comparison comp);

}  // namespace Tamsk::Extensions::StringExtension
