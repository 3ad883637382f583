#include "app/bridges/PushMessagesReceiver.h"

#include <string>

#include "runtime/EngineLog.h"
#include "sdk/Services.h"

namespace App {

void PushMessagesReceiver::Describe(TypeTable<PushMessagesReceiver>& type) {
    type.Base<Component>();
}

void PushMessagesReceiver::OnStart() {
    Sdk::IPushMessages& library = *Sdk::Services::Current().PushMessages;
    // Whoever knows the token can send to this device, so it stays out of the log.
    library.SubscribeToToken([](const std::string& /*token*/) { EngineLog::Info("Received Reg Token:"); });
    library.SubscribeToMessages(
        [](const Sdk::PushMessage& message) { EngineLog::Info("Received a new Message from:" + message.From); });
}

}  // namespace App
