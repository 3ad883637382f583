#pragma once

#include <string>
#include <vector>

#include "sdk/ICloud.h"

namespace Sdk {

/// The cloud services without a server: ready at once, asking for no consent, and signed in as soon as asked.
class LocalCloud final : public ICloud {
public:
    /// With `offline` the reachability check fails.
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
