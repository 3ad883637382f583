#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "game/settings/RuntimeConfig.h"

namespace Data::Config {

/// The fish timings with which every run begins, whatever was saved.
class FishConfigSO : public Engine::Asset {
public:
    static void Describe(TypeTable<FishConfigSO>& type) {
        type.Base<Engine::Asset>();
        type.Field("DefaultConfig", &FishConfigSO::DefaultConfig).Required();
    }

    std::shared_ptr<FishConfig> DefaultConfig = New<FishConfig>();
};

}  // namespace Data::Config
