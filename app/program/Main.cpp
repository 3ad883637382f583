/*
 * Parses the command line, picks the data folder and runs the game in a window. `main` sets up
 * memory and signals, fills `Arguments` through the declared options and hands them to `Play`.
 * `Play` settles the folders, opens the log and starts the launcher from the window's callback. An
 * exception that gets out of it is logged and ends the process with a failure code.
 */
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Launcher.h"
#include "app/program/Folders.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/RunInWindow.h"
#include "engine/platform/StopSignals.h"
#include "runtime/EngineLog.h"
#include "runtime/NumberText.h"
#include "runtime/ProcessMemory.h"

namespace {

using Engine::Application;

struct Arguments {
    std::filesystem::path DataFolder;
    // Differs from run to run unless `--seed` replaces it.
    uint64_t Seed = std::random_device()();
    Engine::WindowOptions Window;
    App::LaunchOptions Launch;
};

// `1280x720` gives {1280, 720}. In `1280` there is no cross, so the first side takes the whole
// text and the second is empty, which is refused. A side that does not parse becomes 0, below
// `Smallest`, so one range test turns away both bad text and bad sizes.
glm::ivec2 ParseSize(std::string_view text) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;

    const size_t cross = text.find('x');
    const auto side = [&](std::string_view digits) {
        const int pixels = NumberText::TryParse<int>(digits).value_or(0);
        if (pixels >= Smallest && pixels <= Largest) return pixels;
        throw CLI::ValidationError("--size",
                                   fmt::format("{} is not WxH with sides from {} to {}", text, Smallest, Largest));
    };
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

void DeclareOptions(CLI::App& command, Arguments& arguments) {
    // Runs during parsing, so the error from `ParseSize` is reported like any other bad option.
    const auto setSize = [&arguments](const std::string& text) { arguments.Window.Size = ParseSize(text); };

    command.add_option("--data-dir", arguments.DataFolder, "Keep saves and settings in this folder")->type_name("DIR");
    command.add_option_function<std::string>("--size", setSize, "The size of the window")->type_name("WxH");
    command.add_option("--seed", arguments.Seed, "Seed the random draws")->type_name("N");
    command.add_option("--scene", arguments.Launch.Scene, "Begin with this scene; BootScene, the default, is the game")
        ->type_name("NAME")
        ->check(CLI::IsMember(App::Launcher::SceneNames()));
    command.add_flag("--offline", arguments.Launch.Offline, "Behave as if there were no network");
    command.set_version_flag("--version", fmt::format("{} {}", Application::ProductName, Application::Version));
}

int Play(Arguments arguments, std::optional<EngineLog::FileCopy>& logFile) {
    // A developer scene must never touch the player's saves by accident.
    std::optional<App::Folders::Scratch> scratch;
    // A folder named by the user wins, even for a developer scene. Otherwise only `BootScene` gets
    // the player's own folder; the scratch one lasts until `Play` returns.
    if (arguments.DataFolder.empty()) {
        const bool isGame = arguments.Launch.Scene == Data::Game::Constant::Scenes::BootScene;
        arguments.DataFolder = isGame ? App::Folders::UserData() : scratch.emplace().Path();
    }
    // For a report from a player whose game was started without a terminal. A throwaway folder would not keep it.
    if (!scratch) logFile.emplace(arguments.DataFolder / "nubrel.log", arguments.DataFolder / "nubrel.previous.log");

    const std::filesystem::path assets = App::Folders::Assets();
    arguments.Window.IconFile = assets / "Pictures/AppIcon.svg";
    // A relative `--data-dir` is resolved here against the current folder, so the host and the
    // launcher share one absolute path.
    const Engine::HostOptions host{.AssetFolders = {assets},
                                   .DataFolder = std::filesystem::absolute(arguments.DataFolder),
                                   .Seed = arguments.Seed,
                                   .Jobs = Scheduler::Jobs::OnWorker};

    const App::Launcher launcher(host.DataFolder, arguments.Launch);
    // Declared outside the callback so that the device lasts until `Play` returns, yet it is
    // opened only when the window calls back.
    std::optional<Engine::AudioDevice> sound;
    return Engine::RunInWindow(host, arguments.Window, [&] {
        sound.emplace();
        launcher.Start();
    });
}

}  // namespace

int main(int argc, char** argv) {
    ProcessMemory::UseFewHeaps();
    // From the first moment, so that a signal while the program starts also takes the orderly exit.
    Engine::StopSignals::Catch();
    std::optional<EngineLog::FileCopy> logFile;  // Outlives the failure that may end the run, which it keeps too.
    try {
        Arguments arguments;
        CLI::App command(std::string(Application::ProductName) + ", a casual fishing game.", "nubrel");
        DeclareOptions(command, arguments);
        // The macro itself returns from `main` after `--help`, `--version` or a bad option, so
        // `Play` runs only with arguments that parsed.
        CLI11_PARSE(command, argc, argv);
        return Play(arguments, logFile);
    } catch (...) {
        EngineLog::Exception(std::current_exception());
        return EXIT_FAILURE;
    }
}
