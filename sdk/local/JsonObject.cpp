#include "sdk/local/JsonObject.h"

#include <string>

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "runtime/Errors.h"

namespace Sdk {

JsonObject JsonObject::Parse(std::string_view text) {
    // Without recursion, so that no depth of nesting overflows the stack.
    constexpr unsigned Flags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    const std::string terminated(text);
    rapidjson::Document document;
    if (document.Parse<Flags>(terminated.c_str(), terminated.size()).HasParseError()) {
        throw FormatError(
            fmt::format("{} (at byte {})", GetParseError_En(document.GetParseError()), document.GetErrorOffset()));
    }
    if (!document.IsObject()) throw FormatError("The text is not a JSON object.");

    JsonObject object;
    for (const auto& member : document.GetObject()) {
        if (member.value.IsBool()) object.Flags[member.name.GetString()] = member.value.GetBool();
        if (member.value.IsString()) object.Texts[member.name.GetString()] = member.value.GetString();
    }
    return object;
}

}  // namespace Sdk
