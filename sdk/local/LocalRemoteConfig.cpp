/*
 * Reads the configuration file, replaces the flags and the one-line text together, and then
 * reports where they came from. `GetBool` answers from the flags of the last successful fetch.
 */
#include "sdk/local/LocalRemoteConfig.h"

#include <algorithm>
#include <optional>

#include "runtime/Errors.h"
#include "runtime/Files.h"
#include "runtime/NumberText.h"
#include "sdk/local/JsonObject.h"

namespace Sdk {

Task<> LocalRemoteConfig::FetchAsync(AnyValue /*userAttributes*/, AnyValue /*appAttributes*/) {
    const std::optional<Files::Bytes> content = co_await Files::ReadAsync(IFileSystem::Local(), _file);
    const std::string text = content ? std::string(content->begin(), content->end()) : "{}";
    try {
        // Parsing comes before either member changes, so a failure leaves the earlier flags and
        // text matching each other.
        _flags = JsonObject::Parse(text).Flags;
    } catch (const FormatError& error) {
        throw FormatError("The remote configuration " + _file.string() + " is malformed: " + error.what());
    }
    _text = NumberText::Trim(text);
    // JSON strings hold no raw line breaks, so this alters only the space between tokens: `{\n}`
    // becomes `{ }`.
    std::ranges::replace_if(
        _text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    FetchCompleted({content ? ConfigOrigin::Remote : ConfigOrigin::Default});
}

bool LocalRemoteConfig::GetBool(const std::string& key, bool fallback) const {
    const bool* flag = _flags.Find(key);
    return flag ? *flag : fallback;
}

}  // namespace Sdk
