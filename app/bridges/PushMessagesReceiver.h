#pragma once

#include "engine/scene/Component.h"

namespace App {

/// From its start to the end of the run, logs what the push-message library receives.
class PushMessagesReceiver final : public Engine::Component {
public:
    static void Describe(TypeTable<PushMessagesReceiver>& type);

private:
    void OnStart() override;
};

}  // namespace App
