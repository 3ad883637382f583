#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/extensions/game/ABTestCategory.h"
#include "game/scenes/Constant.h"
#include "sdk/Services.h"

namespace App {

struct LaunchOptions {
    /// One of `Launcher::SceneNames()`.
    std::string Scene{Data::Game::Constant::Scenes::BootScene};

    /// Makes the reachability check fail.
    bool Offline = false;

    /// Takes the place of the stored or drawn category, and is stored.
    std::optional<Extension::ABTestCategory> Category;
};

/// Starts the game in an engine host, whether a window, an offscreen display or a test drives that.
/// It holds the outside services, so make it before the host and destroy it after:
///
///     App::Launcher launcher(hostOptions.DataFolder);
///     Engine::Host host(hostOptions);
///     launcher.Start();
///     while (playing) host.Step();
class Launcher {
public:
    explicit Launcher(const std::filesystem::path& dataFolder, LaunchOptions options = {});

    /// The scenes that a run can begin with: the boot scene, then the developer scenes.
    static std::vector<std::string> SceneNames();

    /// Loads the first scene into the current host. A file that this needs at once and that is missing or bad fails
    /// with an `AssetError` naming it; any later failure to start a scene is logged and sets `Application::ExitStatus`.
    void Start() const;

private:
    LaunchOptions _options;
    Sdk::Services _services;
};

}  // namespace App
