#pragma once

#include <memory>

#include "game/progress/PlayerData.h"
#include "game/settings/FishConfigSO.h"
#include "game/settings/RuntimeConfig.h"
#include "runtime/Task.h"

namespace Service {

/// Keeps the runtime settings of a location scene, which it starts to load when it is made.
class RuntimeConfigService : public Object {
public:
    static constexpr const char* Filename = "RuntimeConfig";

    RuntimeConfigService(std::shared_ptr<Halvor::LocalSave::Serialization::ISerialization> serialization,
                         std::shared_ptr<PlayerData> playerData,
                         std::shared_ptr<::Data::Config::FishConfigSO> defaultFishConfig);

    /// Never null, nor are its members: it holds the defaults until the first load. Each load replaces it, so read
    /// it anew at every use.
    std::shared_ptr<::Data::Config::RuntimeConfig> Data;

    /// Ends when the first load has.
    Task<> WhenLoaded() const { return _firstLoad; }

    /// With `setDefault`, the default fish timings take the place of the saved ones.
    Task<> Load(bool setDefault);

    /// Saves the settings, and then either deletes the player's save or sets the balances, as `Data->Player` says.
    Task<> Save();

private:
    void OnConstructed() override;

    std::shared_ptr<Halvor::LocalSave::Serialization::ISerialization> _serialization;
    std::shared_ptr<PlayerData> _playerData;
    std::shared_ptr<::Data::Config::FishConfigSO> _defaultFishConfig;
    Task<> _firstLoad = CompletedTask();
};

}  // namespace Service
