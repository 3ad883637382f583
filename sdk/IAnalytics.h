#pragma once

#include <string>

#include "runtime/Task.h"
#include "sdk/Parameters.h"

namespace Sdk {

/// The analytics library.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// A status, fit for the log, that says whether the library has all it needs on this device.
    virtual Task<std::string> CheckDependenciesAsync() = 0;

    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;

    /// The library's predefined login event.
    virtual void LogLogin() = 0;
};

}  // namespace Sdk
