#pragma once

#include <memory>
#include <string>

#include "app/analytics/ExitOrder.h"
#include "app/bridges/AnalyticsKeyHolder.h"
#include "engine/scene/Component.h"
#include "sdk/IAttribution.h"

namespace App::Analytics {

/// Runs the attribution library from its own start to its destruction, and logs what the library reports.
class AttributionDaemon final : public Engine::Component, public Sdk::IConversionDataListener {
public:
    static void Describe(TypeTable<AttributionDaemon>& type);

    void OnConversionDataReceived(const std::string& data) override;
    void OnConversionDataFailed(const std::string& error) override;
    void OnAppOpenAttributionReceived(const std::string& data) override;
    void OnAppOpenAttributionFailed(const std::string& error) override;

    int ExecutionOrder() const override { return ExitOrder::StopAttribution; }

private:
    void OnStart() override;
    void OnDestroy() override;

    std::shared_ptr<Scriptable::AnalyticsKeyHolder> _keyHolder;
    bool _isDebug = false;
};

}  // namespace App::Analytics
