#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/IAnalytics.h"
#include "sdk/IAttribution.h"
#include "sdk/ICloud.h"
#include "sdk/IPushMessages.h"
#include "sdk/ISocialNetwork.h"
#include "sdk/local/EventJournal.h"

/// The services as they are without a server: ready at once, and with nothing to tell.
namespace Sdk {

/// Journals every event, started or not: at exit the last one may come after the stop.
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

class LocalAnalytics final : public IAnalytics {
public:
    explicit LocalAnalytics(EventJournal journal) : _journal(std::move(journal)) {}

    Task<std::string> CheckDependenciesAsync() override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void LogLogin() override;

private:
    EventJournal _journal;
};

class LocalPushMessages final : public IPushMessages {
public:
    void SubscribeToToken(Delegate<const std::string&>) override {}
    void SubscribeToMessages(Delegate<const PushMessage&>) override {}
};

class LocalSocialNetwork final : public ISocialNetwork {
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize(Delegate<> completed) override;

private:
    bool _initialized = false;
};

class LocalCloud final : public ICloud {
public:
    explicit LocalCloud(bool offline) : _offline(offline) {}

    bool IsInternetReachable() const override { return !_offline; }
    Task<> InitializeAsync() override { return CompletedTask(); }
    Task<std::vector<std::string>> CheckRequiredConsentsAsync() override;
    bool IsSignedIn() const override { return _signedIn; }
    Task<> SignInAnonymouslyAsync() override;

private:
    bool _offline;
    bool _signedIn = false;
};

}  // namespace Sdk
