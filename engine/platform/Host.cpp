#include "engine/platform/Host.h"

#include "engine/EngineTypes.h"
#include "engine/scene/Time.h"

namespace Engine {

Host::Host(const HostOptions& options) : _assets(options.AssetFolders), _scheduler(options.Jobs) {
    RegisterEngineTypes();
    _application.DataFolder = options.DataFolder;
    _application.ScreenSize = options.ScreenSize;
    _application.Generator.seed(options.Seed);
}

Host::~Host() {
    // What waits for a write goes on while its scene is still there.
    _scheduler.FinishJobs();
    _world.DestroyAll();
    _scheduler.FinishJobs();
    _assets.DestroyAll();
}

void Host::Step(double seconds) {
    _application.DeltaTime = static_cast<float>(seconds);
    _world.RunStart();
    for (_unsteppedTime += seconds; _unsteppedTime >= Time::FixedDeltaTime; _unsteppedTime -= Time::FixedDeltaTime) {
        _world.RunFixedUpdate();
    }
    _scheduler.Tick(seconds);
    // Again, for what the delays and loads have just brought to life: nothing is drawn before it has started.
    _world.RunStart();
    _world.RunUpdate();
    _world.RunLateUpdate();
    _world.DestroyDoomed();
}

}  // namespace Engine
