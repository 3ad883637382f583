#pragma once

#include <string>
#include <utility>

#include "sdk/IAnalytics.h"
#include "sdk/local/EventJournal.h"

namespace Sdk {

/// Analytics without a server: it has all it needs at once, and journals every event.
class LocalAnalytics final : public IAnalytics {
public:
    explicit LocalAnalytics(EventJournal journal) : _journal(std::move(journal)) {}

    Task<std::string> CheckDependenciesAsync() override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void LogLogin() override;

private:
    EventJournal _journal;
};

}  // namespace Sdk
