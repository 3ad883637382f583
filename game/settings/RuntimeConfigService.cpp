#include "game/settings/RuntimeConfigService.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/extensions/async/TaskExt.h"
#include "runtime/EngineLog.h"
#include "storage/localsave/ISerialization.h"

namespace Service {

using Data::Config::PlayerDebugConfig;
using Data::Config::RodConfig;
using Data::Config::RuntimeConfig;

namespace {

/// A damaged file can hold any numbers, and these would spin the rod or put off every bite for minutes at each start.
/// The limits lie well beyond what the tuning screen offers.
bool IsPlayable(const RodConfig& rod) {
    constexpr float SteepestIdleSlope = 45;
    constexpr int MostIdleCycles = 20;
    return std::abs(rod.IdleSlope) <= SteepestIdleSlope &&
           std::max(rod.MinIdleSlopeCycles, rod.MaxIdleSlopeCycles) <= MostIdleCycles;
}

}  // namespace

RuntimeConfigService::RuntimeConfigService(
    std::shared_ptr<Halvor::LocalSave::Serialization::ISerialization> serialization,
    std::shared_ptr<PlayerData> playerData, std::shared_ptr<::Data::Config::FishConfigSO> defaultFishConfig)
    : Data(New<RuntimeConfig>()),
      _serialization(std::move(serialization)),
      _playerData(std::move(playerData)),
      _defaultFishConfig(std::move(defaultFishConfig)) {
    Data->Fish = _defaultFishConfig->DefaultConfig;
}

void RuntimeConfigService::OnConstructed() {
    _firstLoad = Load(true);
    Extension::Async::TaskExt::Forget(_firstLoad);
    EngineLog::Info(" --- Start RuntimeConfigService");
}

Task<> RuntimeConfigService::Load(bool setDefault) {
    Data = co_await _serialization->DeserializeAsync<RuntimeConfig>(Filename);
    if (!Data->Fish || !Data->Player || !Data->Rod) Data = New<RuntimeConfig>();
    if (!IsPlayable(*Data->Rod)) Data->Rod = New<RodConfig>();
    Data->Player->ClearPlayerData = false;
    if (setDefault) Data->Fish = _defaultFishConfig->DefaultConfig;
    EngineLog::Info(Data->Fish->ToString());
}

Task<> RuntimeConfigService::Save() {
    const PlayerDebugConfig request = *Data->Player;

    // A stored request to clear would delete the player's save at some later apply.
    const auto stored = New<RuntimeConfig>(*Data);
    stored->Player = New<PlayerDebugConfig>(request);
    stored->Player->ClearPlayerData = false;
    co_await _serialization->SerializeAsync(stored, Filename);

    if (request.ClearPlayerData) {
        _playerData->ClearData();
        co_return;
    }
    _playerData->SetExperience(request.AddExpValue);
    _playerData->SetMoney(request.AddMoneyValue);
    co_await _playerData->Save();
    co_await Load(false);
}

}  // namespace Service
