#include "app/analytics/AppLifetimeComponent.h"

#include <fmt/core.h>

#include "core/extensions/async/TaskExt.h"
#include "core/extensions/game/TimeUtil.h"
#include "core/extensions/utility/InspectorAttributes.h"
#include "runtime/EngineLog.h"

namespace App::Analytics {

using Extension::TimeUtil::GetUnixTime;
using Extension::TimeUtil::ToDisplayDate;

void AppLifetimeComponent::Describe(TypeTable<AppLifetimeComponent>& type) {
    type.Base<Asset>();
    type.Method<&AppLifetimeComponent::ClearData>("ClearData")
        .With(Tamsk::Attributes::ScriptableEditorButtonAttribute{});
}

Task<> AppLifetimeComponent::Init(std::shared_ptr<ISerialization> serialization) {
    _serialization = serialization;
    _sessionStart = GetUnixTime();
    EngineLog::Info(fmt::format("Start sec: {0}  date: {1}", _sessionStart, ToDisplayDate(_sessionStart)));

    // A file that cannot be read loads as a new history. One that was read is kept, whatever becomes of its save,
    // since a new one in its place would overwrite the whole history at the next save.
    _playSessionInfo = co_await serialization->DeserializeAsync<Data::PlaySessionInfo>(SerializationFilename);
    CountVisit();
    const std::shared_ptr<Data::PlaySessionInfo> record = _playSessionInfo;
    try {
        co_await serialization->SerializeAsync(record, SerializationFilename);
        co_return;
    } catch (const std::exception&) {
        // Tried once more below: a coroutine cannot wait inside a handler.
    }
    co_await serialization->SerializeAsync(record, SerializationFilename);
}

void AppLifetimeComponent::CountVisit() {
    Data::PlaySessionInfo& info = *_playSessionInfo;
    if (info.InstallTimeStamp == 0) info.InstallTimeStamp = _sessionStart;
    ++info.SessionNumber;
    info.PlaySessions.TryAdd(info.SessionNumber, {_sessionStart, 0});
}

Data::SessionSpan AppLifetimeComponent::CloseSession() {
    if (!_playSessionInfo || !_serialization) return {0, 0};

    const uint32_t end = GetUnixTime();
    _playSessionInfo->PlaySessions[_sessionStart] = {_sessionStart, end};
    Extension::TaskExt::Forget(_serialization->SerializeAsync(_playSessionInfo, SerializationFilename));
    EngineLog::Info("Play session time: start: " + ToDisplayDate(_sessionStart) + " stop: " + ToDisplayDate(end));

    _playSessionInfo = nullptr;
    _serialization = nullptr;
    return {_sessionStart, end};
}

void AppLifetimeComponent::ClearData() {
    if (_serialization) _serialization->RemoveFile(SerializationFilename);
}

}  // namespace App::Analytics
