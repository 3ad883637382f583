/*
 * Appends events to the journal under "analytics"; a login is an event without parameters, and the
 * dependency check waits for nothing.
 */
#include "sdk/local/LocalAnalytics.h"

namespace Sdk {

Task<std::string> LocalAnalytics::CheckDependenciesAsync() {
    co_return "Available";
}

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    _journal.Append("analytics", name, parameters);
}

void LocalAnalytics::LogLogin() {
    LogEvent("login", {});
}

}  // namespace Sdk
