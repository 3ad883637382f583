#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/Launcher.h"
#include "engine/platform/Host.h"
#include "tests/autoplay/player/Player.h"

namespace Autoplay {

/// One run of the real game on the virtual clock, from launch to the orderly exit, with a player seated at it.
struct GameRun {
    GameRun(const std::filesystem::path& dataFolder, uint64_t seed, std::optional<Extension::ABTestCategory> category,
            Scheduler::Jobs jobs = Scheduler::Jobs::InLockstep)
        : launcher(dataFolder, {.Category = category}),
          host({.AssetFolders = {NUBREL_SOURCE_ASSETS}, .DataFolder = dataFolder, .Seed = seed, .Jobs = jobs}),
          seat(host),
          player(seat, seed) {
        launcher.Start();
    }

    App::Launcher launcher;
    Engine::Host host;
    Seat seat;
    Player player;
};

}  // namespace Autoplay
