#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/audio/AudioSourceSetting.h"
#include "runtime/Task.h"

namespace App::Boot {

/// Runs the boot sequence: checks the install record, prepares the progress and the A/B category, starts the music
/// and shows the title.
class BootSceneInjectReceiver : public Engine::Component {
public:
    static void Describe(TypeTable<BootSceneInjectReceiver>& type);

private:
    struct Services;

    void Inject(Services services);
    Task<> Run(Services services);

    std::shared_ptr<Audio::Scriptable::AudioSourceSetting> _sceneBackgroundMusic;
};

}  // namespace App::Boot
