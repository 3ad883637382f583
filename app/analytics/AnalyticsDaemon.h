#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/analytics/AppLifetimeComponent.h"
#include "app/analytics/ExitOrder.h"
#include "app/cloud/CloudServiceCore.h"
#include "engine/scene/Component.h"
#include "game/progress/IProgressReporter.h"
#include "sdk/Parameters.h"

namespace App::Analytics {

/// Lives from the boot scene to the exit. It holds the play session open, starts the cloud services, and reports
/// sessions, attempts and quests to the attribution and analytics libraries.
class AnalyticsDaemon final : public Engine::Component, public Service::IProgressReporter {
public:
    static void Describe(TypeTable<AnalyticsDaemon>& type);

    /// Without a network it fails after the session has opened, so that only the start and login events are lost.
    AsyncHandler Inject(std::shared_ptr<Halvor::LocalSave::Serialization::ISerialization> serialization,
                        std::shared_ptr<CloudService::CloudServiceCore> cloudServices);

    void SendFishingAttempt(uint8_t successful) override;
    void OnQuestCompleted(const std::string& questName) override;

    int ExecutionOrder() const override { return ExitOrder::CloseSession; }

private:
    void OnDestroy() override;

    void D1Retention(Sdk::Parameters& parameters) const;
    void PlayerSessionNum(Sdk::Parameters& parameters) const;

    std::shared_ptr<AppLifetimeComponent> _appLifetimeComponent;
};

}  // namespace App::Analytics
