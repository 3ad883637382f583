/*
 * Appends events to the journal under "attribution", writes labelled lines to the engine log, and
 * flattens callback JSON into one map of texts.
 */
#include "sdk/local/LocalAttribution.h"

#include "runtime/EngineLog.h"
#include "runtime/TypeTable.h"
#include "sdk/local/JsonObject.h"

namespace Sdk {

void LocalAttribution::SendEvent(const std::string& name, const Parameters& parameters) {
    if (_isDebug) Log("Event", name);
    _journal.Append("attribution", name, parameters);
}

void LocalAttribution::Log(const std::string& label, const std::string& text) {
    EngineLog::Info("Attribution: " + label + ": " + text);
}

Parameters LocalAttribution::CallbackTextToMap(const std::string& text) {
    try {
        JsonObject object = JsonObject::Parse(text);
        for (const auto& [name, flag] : object.Flags) object.Texts[name] = ToText(flag);
        return object.Texts;
    } catch (const FormatError&) {
        // Malformed text gives an empty map, just as `{}` does, so the caller cannot tell the two
        // apart.
        return {};
    }
}

}  // namespace Sdk
