#pragma once

#include "app/boot/CastServices.h"
#include "core/extensions/game/IInjectReceiver.h"
#include "engine/scene/Component.h"
#include "runtime/Task.h"

namespace App::Boot {

/// Runs the start of a location: loads the progress and the catalogues, opens the screens hidden behind the loading
/// bar, and then shows the heads-up display.
class GameSceneInjectionReceiver : public Engine::Component, public Extension::IInjectReceiver {
public:
    static void Describe(TypeTable<GameSceneInjectionReceiver>& type);

private:
    struct Services;
    struct Screens;

    void InjectUI(Screens screens, CastServices cast, Services services);
    Task<> Run(Screens screens, CastServices cast, Services services);

    /// Fills the picture from the end of the last scene until this one has a loading screen. May be unset.
    Ref<Engine::SceneObject> _backdrop;
};

}  // namespace App::Boot
