/*
 * Fetches the remote settings and applies them when the library announces the result.
 * `InitializeRemoteConfigAsync` signs in if needed, subscribes and fetches; `RemoteConfigLoaded`
 * then handles the response. `Shutdown`, queued with the disposer on construction, ends the
 * subscription.
 */
#include "app/cloud/CloudRemoteConfig.h"

#include <utility>

#include "runtime/EngineLog.h"
#include "runtime/TypeTable.h"
#include "sdk/Services.h"

namespace App::CloudService {

CloudRemoteConfig::CloudRemoteConfig(Ref<Extension::AppLifetimeDisposer> disposer) : _disposer(std::move(disposer)) {}

void CloudRemoteConfig::OnConstructed() {
    _disposer->Add(Bind<&CloudRemoteConfig::Shutdown>(this));
}

Task<> CloudRemoteConfig::InitializeRemoteConfigAsync() {
    const Sdk::Services& services = Sdk::Services::Current();
    if (!services.Cloud->IsSignedIn()) {
        co_await services.Cloud->SignInAnonymouslyAsync();
    }
    // Subscribed before the fetch begins, so that even an immediate response is heard.
    services.RemoteConfig->FetchCompleted.Add(Bind<&CloudRemoteConfig::RemoteConfigLoaded>(this));
    const Task<> fetch =
        services.RemoteConfig->FetchAsync(AnyValue::From(userAttributes()), AnyValue::From(appAttributes()));
    co_await fetch;
}

void CloudRemoteConfig::Shutdown() {
    // The binding must name the same method and object as the one added, or the handler would stay
    // subscribed.
    Sdk::Services::Current().RemoteConfig->FetchCompleted.Remove(Bind<&CloudRemoteConfig::RemoteConfigLoaded>(this));
}

void CloudRemoteConfig::RemoteConfigLoaded(Sdk::ConfigResponse response) {
    const Sdk::IRemoteConfig& config = *Sdk::Services::Current().RemoteConfig;
    EngineLog::Info("Remote configuration: " + config.ConfigText());
    switch (response.RequestOrigin) {
        case Sdk::ConfigOrigin::Remote:
            EngineLog::Info("New settings loaded this session; update values accordingly.");
            // A key missing from the server's configuration gives false. If the flag is true, a
            // cached or default response leaves it true, but a remote one without the key turns it
            // off.
            DrawDebugUI = config.GetBool("RuntimeDebugUI", false);
            break;
        case Sdk::ConfigOrigin::Cached:
            EngineLog::Info("No settings loaded this session; using cached values from a prev. session.");
            break;
        case Sdk::ConfigOrigin::Default:
            EngineLog::Info("No settings loaded this session; using default values");
            break;
    }
}

}  // namespace App::CloudService
