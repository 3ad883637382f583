#pragma once

#include <memory>

#include "app/cloud/CloudRemoteConfig.h"
#include "runtime/Object.h"
#include "runtime/Task.h"

namespace App::CloudService {

/// Starts the cloud-services suite, and then the remote configuration.
class CloudServiceCore final : public Object {
public:
    explicit CloudServiceCore(std::shared_ptr<CloudRemoteConfig> remote);

    /// Without a network it fails with `InternetConnectionNotAllowed` before touching the suite.
    Task<> InitializeAsync();

private:
    std::shared_ptr<CloudRemoteConfig> _remote;
};

}  // namespace App::CloudService
