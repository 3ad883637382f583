#pragma once

#include <filesystem>
#include <memory>

#include "sdk/IAnalytics.h"
#include "sdk/IAttribution.h"
#include "sdk/ICloud.h"
#include "sdk/IPushMessages.h"
#include "sdk/IRemoteConfig.h"
#include "sdk/ISocialNetwork.h"

namespace Sdk {

/// The outside services of one run. Whoever starts the run makes this before the engine's host and destroys it after,
/// since components still report while they are destroyed. One exists at a time; main thread only.
class Services {
public:
    /// Starts with the local implementations, which send nothing over the network and keep their files in
    /// `dataFolder`. With `offline` the reachability check fails.
    explicit Services(const std::filesystem::path& dataFolder, bool offline = false);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    /// Fails with `InvalidOperationError` when there is none.
    static Services& Current();

    /// Any of them may be replaced before the first scene loads.
    std::shared_ptr<IAttribution> Attribution;
    std::shared_ptr<IAnalytics> Analytics;
    std::shared_ptr<IPushMessages> PushMessages;
    std::shared_ptr<ISocialNetwork> SocialNetwork;
    std::shared_ptr<ICloud> Cloud;
    std::shared_ptr<IRemoteConfig> RemoteConfig;
};

}  // namespace Sdk
