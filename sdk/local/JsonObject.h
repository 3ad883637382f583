#pragma once

#include <string_view>

#include "sdk/Parameters.h"

namespace Sdk {

/// The plain entries of a JSON object, by kind. Nested objects, lists and nulls are passed over.
struct JsonObject {
    /// Fails with `FormatError`, saying what is wrong and where, unless `text` is one JSON object.
    static JsonObject Parse(std::string_view text);

    Parameters Texts;  ///< Texts, and numbers as text.
    Dictionary<std::string, bool> Flags;
};

}  // namespace Sdk
