#pragma once

#include <string>

#include "runtime/Delegate.h"

namespace Sdk {

struct PushMessage {
    std::string From;  ///< The sender.
};

/// The push-message library. Handlers run on the main thread for as long as their owners live.
class IPushMessages {
public:
    virtual ~IPushMessages() = default;

    /// The handler is given the registration token, which must never reach a log.
    virtual void SubscribeToToken(Delegate<const std::string&> handler) = 0;
    virtual void SubscribeToMessages(Delegate<const PushMessage&> handler) = 0;
};

}  // namespace Sdk
