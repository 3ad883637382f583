#pragma once

#include "sdk/ISocialNetwork.h"

namespace Sdk {

/// The social network without a server, which is initialised as soon as it is asked.
class LocalSocialNetwork final : public ISocialNetwork {
public:
    bool IsInitialized() const override { return _initialized; }

    void Initialize(Delegate<> completed) override {
        _initialized = true;
        completed();
    }

private:
    bool _initialized = false;
};

}  // namespace Sdk
