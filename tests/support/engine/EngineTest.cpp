/*
 * Drives one engine host frame by frame, rebuilds it on request and places objects from YAML text.
 */
#include "tests/support/engine/EngineTest.h"

#include "engine/assets/Template.h"
#include "engine/assets/YamlAssets.h"

void EngineTest::Restart(uint64_t seed) {
    // The old host must be done with the folders before a new one opens them.
    host.reset();
    host.emplace(Engine::HostOptions{
        .AssetFolders = {NUBREL_SOURCE_ASSETS, extraAssets.Path()}, .DataFolder = dataFolder.Path(), .Seed = seed});
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) host->Step();
}

bool EngineTest::StepUntil(const std::function<bool()>& done, int frameLimit) {
    // Asks before it steps, so a condition that already holds costs no frame.
    for (int frame = 0; frame < frameLimit && !done(); ++frame) host->Step();
    return done();
}

Ref<Engine::SceneObject> EngineTest::Place(std::string_view yaml) {
    // The cast throws `std::bad_cast` when the text parses to something other than a template.
    return dynamic_cast<Engine::Template&>(*Engine::YamlAssets::Parse("Placed.yaml", std::string(yaml))).Instantiate();
}
