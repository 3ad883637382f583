/*
 * Reads a JSON object into two flat maps, booleans in one and strings and numbers in the other.
 * Bad syntax and a root that is no object both end in `FormatError`.
 */
#include "sdk/local/JsonObject.h"

#include <string>

#include <nlohmann/json.hpp>

#include "runtime/Errors.h"

namespace Sdk {

JsonObject JsonObject::Parse(std::string_view text) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& failure) {
        throw FormatError(failure.what());
    }
    if (!document.is_object()) throw FormatError("The text is not a JSON object.");

    JsonObject object;
    for (const auto& [name, value] : document.get_ref<const nlohmann::json::object_t&>()) {
        if (value.is_boolean()) object.Flags[name] = value.get<bool>();
        if (value.is_string()) object.Texts[name] = value.get<std::string>();
        // Numbers become text: 2.50 is kept as "2.5". Nulls, arrays and nested objects are
        // skipped.
        if (value.is_number()) object.Texts[name] = value.dump();
    }
    return object;
}

}  // namespace Sdk
