/*
 * Reports the play session and the player's progress to two outside libraries. Injection opens the
 * session, waits for the cloud services and sends the start event with the session's number.
 * Attempts and quests go to both libraries as they come, and destruction closes the session and
 * sends its length to attribution alone. The session's data lives in the AppLifetimeComponent, so
 * the start event must be built between its Init and its CloseSession.
 */
#include "app/analytics/AnalyticsDaemon.h"

#include <fmt/core.h>

#include "app/analytics/AnalyticsNames.h"
#include "core/ioc/InjectAttribute.h"
#include "runtime/EngineLog.h"
#include "sdk/Services.h"

namespace App::Analytics {
namespace {

void SendToBothLibraries(AnalyticsEventNames event, AnalyticsParameterNames parameter, const std::string& value) {
    const Sdk::Parameters parameters{{ToText(parameter), value}};
    Sdk::Services::Current().Attribution->SendEvent(ToText(event), parameters);
    Sdk::Services::Current().Analytics->LogEvent(ToText(event), parameters);
}

}  // namespace

void AnalyticsDaemon::Describe(TypeTable<AnalyticsDaemon>& type) {
    type.Base<Component>().Implements<Service::IProgressReporter>();
    type.Field("appLifetimeComponent", &AnalyticsDaemon::_appLifetimeComponent).Required();
    type.Method<&AnalyticsDaemon::Inject>("Inject").With(Halvor::IOC::Injector::InjectAttribute{});
}

AsyncHandler AnalyticsDaemon::Inject(std::shared_ptr<Halvor::LocalSave::Serialization::ISerialization> serialization,
                                     std::shared_ptr<CloudService::CloudServiceCore> cloudServices) {
    // Comes before the first wait, because the boot scene may be unloaded while this is suspended
    // and would take the object with it.
    GetSceneObject().KeepAcrossLoads();
    co_await _appLifetimeComponent->Init(serialization);
    if (IsDestroyed()) co_return;
    co_await cloudServices->InitializeAsync();
    // OnDestroy may have run during the wait, and its CloseSession leaves PlaySession null, which
    // the two parameter calls below would dereference.
    if (IsDestroyed()) co_return;
    GetSceneObject().Name = "---ddoAnalyticsDaemon";

    const Sdk::Services& services = Sdk::Services::Current();
    Sdk::Parameters parameters;
    D1Retention(parameters);
    PlayerSessionNum(parameters);
    services.Attribution->SendEvent(ToText(AnalyticsEventNames::StartPlaySession), parameters);

    // No check for destruction follows this wait, since what remains touches no member.
    const std::string status = co_await services.Analytics->CheckDependenciesAsync();
    EngineLog::Info("Analytics dependencies: " + status);
    services.Analytics->LogLogin();
}

void AnalyticsDaemon::SendFishingAttempt(uint8_t successful) {
    SendToBothLibraries(AnalyticsEventNames::FishingAttempt, AnalyticsParameterNames::AttemptSuccess,
                        ToText(successful));
}

void AnalyticsDaemon::OnQuestCompleted(const std::string& questName) {
    SendToBothLibraries(AnalyticsEventNames::QuestCompleted, AnalyticsParameterNames::QuestName, questName);
}

void AnalyticsDaemon::OnDestroy() {
    const auto [start, end] = _appLifetimeComponent->CloseSession();
    const uint32_t duration = end - start;
    EngineLog::Info(fmt::format("session duration {0} sec.", duration));
    Sdk::Services::Current().Attribution->SendEvent(ToText(AnalyticsEventNames::SessionDuration),
                                                    {{ToText(duration), "sec."}});
}

void AnalyticsDaemon::D1Retention(Sdk::Parameters& parameters) const {
    constexpr AnalyticsRetentionDay Day = AnalyticsRetentionDay::D1;
    // The parameter is added on that one day and left out otherwise: 30 hours after the install,
    // one whole day has passed and it is sent.
    if (_appLifetimeComponent->PlaySession()->CalcDayNRetention(static_cast<uint8_t>(Day)))
        parameters.Add(ToText(Day), "Y");
}

void AnalyticsDaemon::PlayerSessionNum(Sdk::Parameters& parameters) const {
    parameters.Add(ToText(AnalyticsEventNames::SessionNumber),
                   ToText(_appLifetimeComponent->PlaySession()->SessionNumber));
}

}  // namespace App::Analytics
