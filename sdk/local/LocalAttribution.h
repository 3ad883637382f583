#pragma once

#include <string>
#include <utility>

#include "sdk/IAttribution.h"
#include "sdk/local/EventJournal.h"

namespace Sdk {

/// Attribution without a server: it is ready at once and never hears of a conversion. It journals every event, started
/// or not, as a library that holds events back until its start would send them all in the end.
class LocalAttribution final : public IAttribution {
public:
    explicit LocalAttribution(EventJournal journal) : _journal(std::move(journal)) {}

    void SetDebug(bool isDebug) override { _isDebug = isDebug; }
    void Initialize(const std::string&, const std::string&, Ref<IConversionDataListener>) override {}
    void Start() override {}
    void Stop(bool) override {}

    /// With the debug flag, the event's name goes to the log as well.
    void SendEvent(const std::string& name, const Parameters& parameters) override;
    void Log(const std::string& label, const std::string& text) override;
    Parameters CallbackTextToMap(const std::string& text) override;

private:
    EventJournal _journal;
    bool _isDebug = false;
};

}  // namespace Sdk
