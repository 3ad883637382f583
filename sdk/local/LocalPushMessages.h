#pragma once

#include <string>

#include "sdk/IPushMessages.h"

namespace Sdk {

/// Push messages without a server: there is never a token nor a message to hand on.
class LocalPushMessages final : public IPushMessages {
public:
    void SubscribeToToken(Delegate<const std::string&>) override {}
    void SubscribeToMessages(Delegate<const PushMessage&>) override {}
};

}  // namespace Sdk
