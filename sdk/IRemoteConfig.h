#pragma once

#include <cstdint>
#include <string>

#include "runtime/AnyValue.h"
#include "runtime/Event.h"
#include "runtime/Task.h"

namespace Sdk {

enum class ConfigOrigin : int32_t {
    Default = 0,
    Cached = 1,  ///< Kept from an earlier session.
    Remote = 2,  ///< Newly fetched.
};

struct ConfigResponse {
    ConfigOrigin RequestOrigin = ConfigOrigin::Default;
};

/// The remote configuration of the cloud-services suite.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    /// Raised on the main thread once for each fetch that succeeds, before its task ends.
    Event<ConfigResponse> FetchCompleted;

    /// The attributes are records by which a server may choose among configurations.
    virtual Task<> FetchAsync(AnyValue userAttributes, AnyValue appAttributes) = 0;

    /// The configuration as one line of text.
    virtual std::string ConfigText() const = 0;

    /// `fallback` when the key is absent or holds no boolean.
    virtual bool GetBool(const std::string& key, bool fallback) const = 0;
};

}  // namespace Sdk
