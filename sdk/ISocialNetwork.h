#pragma once

#include "runtime/Delegate.h"

namespace Sdk {

/// The social-network library.
class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;

    virtual bool IsInitialized() const = 0;

    /// Calls `completed` once, whether or not it worked.
    virtual void Initialize(Delegate<> completed) = 0;
};

}  // namespace Sdk
