#pragma once

#include <cstdint>
#include <memory>

#include "app/analytics/PlaySessionInfo.h"
#include "engine/assets/Asset.h"
#include "runtime/Task.h"
#include "storage/localsave/ISerialization.h"

namespace App::Analytics {

/// Opens and closes the play session of this run, and keeps the history of sessions in a save file.
class AppLifetimeComponent final : public Engine::Asset {
public:
    using ISerialization = Halvor::LocalSave::Serialization::ISerialization;

    static constexpr const char* SerializationFilename = "PlaySessionInfo";

    static void Describe(TypeTable<AppLifetimeComponent>& type);

    /// Null unless a session is open.
    const std::shared_ptr<Data::PlaySessionInfo>& PlaySession() const { return _playSessionInfo; }

    /// Opens a session and saves that, with the stored history or, when it cannot be read, a new one. A failed save
    /// is tried once more, and if that fails so does the task.
    Task<> Init(std::shared_ptr<ISerialization> serialization);

    /// Starts the closing save, which the exit waits for. Gives (0, 0) when no session is open.
    Data::SessionSpan CloseSession();

    /// Removes the save file. Does nothing outside a session, when there is no serializer to ask.
    void ClearData();

private:
    /// Counts this session into the history, once.
    void CountVisit();

    std::shared_ptr<Data::PlaySessionInfo> _playSessionInfo;
    uint32_t _sessionStart = 0;
    std::shared_ptr<ISerialization> _serialization;
};

}  // namespace App::Analytics
