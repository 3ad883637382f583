#pragma once

#include <memory>

#include "core/extensions/async/AppLifetimeDisposer.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Task.h"
#include "sdk/IRemoteConfig.h"

namespace App::CloudService {

/// What a fetch tells the server about the player and the application: nothing.
struct userAttributes {};
struct appAttributes {};

/// Signs in and fetches the remote configuration.
class CloudRemoteConfig final : public Object {
public:
    explicit CloudRemoteConfig(Ref<Extension::AppLifetimeDisposer> disposer);

    Task<> InitializeRemoteConfigAsync();

    /// Stops listening for fetches. The lifetime disposer calls it at exit.
    void Shutdown();

    /// Whether the tuning screen is offered. Only a configuration newly fetched from the server changes it.
    bool DrawDebugUI = false;

private:
    void OnConstructed() override;
    void RemoteConfigLoaded(Sdk::ConfigResponse response);

    Ref<Extension::AppLifetimeDisposer> _disposer;
};

}  // namespace App::CloudService
