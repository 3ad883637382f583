/*
 * Registers the types, then loads the scene that the options name, applying a forced A/B category
 * first.
 */
#include "app/Launcher.h"

#include <utility>

#include "app/AppTypes.h"
#include "app/boot/ProjectContext.h"
#include "engine/assets/Scenes.h"

namespace App {

// `_options` is declared before `_services` and so is filled first, which lets `_services` read
// Offline from it after the move.
Launcher::Launcher(const std::filesystem::path& dataFolder, LaunchOptions options)
    : _options(std::move(options)), _services(dataFolder, _options.Offline) {
    RegisterAppTypes();
}

std::vector<std::string> Launcher::SceneNames() {
    return {LaunchOptions().Scene, "ProbabilityTests", "RodCraft", "QuestTests", "TestBoot"};
}

void Launcher::Start() const {
    if (_options.Category) {
        const auto project = Boot::ProjectContext::Instance();
        dynamic_cast<Boot::ProjectContext&>(*project).OverrideCategory(*_options.Category);
    }
    Engine::Scenes::Load("Scenes/" + _options.Scene);
}

}  // namespace App
