#pragma once

#include "core/ioc/SceneContext.h"
#include "runtime/Task.h"

/// A scene that fails to start leaves the player nothing to do, so such a failure is logged and ends the run with
/// a non-zero status.
namespace App::Boot {

/// Watches the start sequence of `receiver`'s scene. One that is cut short by the end of the scene has not failed.
AsyncHandler EndRunIfFails(Task<> sequence, Ref<Engine::Component> receiver);

/// Watches the composition of its scene.
class EssentialSceneContext : public Halvor::IOC::SceneContext {
public:
    static void Describe(TypeTable<EssentialSceneContext>& type) { type.Base<SceneContext>(); }

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace App::Boot
