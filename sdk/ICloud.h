#pragma once

#include <string>
#include <vector>

#include "runtime/Task.h"

namespace Sdk {

/// The start-up and sign-in of the cloud-services suite.
class ICloud {
public:
    virtual ~ICloud() = default;

    virtual bool IsInternetReachable() const = 0;
    virtual Task<> InitializeAsync() = 0;

    /// The consents that the player would have to give to the suite's analytics.
    virtual Task<std::vector<std::string>> CheckRequiredConsentsAsync() = 0;

    virtual bool IsSignedIn() const = 0;
    virtual Task<> SignInAnonymouslyAsync() = 0;
};

}  // namespace Sdk
