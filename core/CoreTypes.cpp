/*
 * Registers the engine's types first, then adds this layer's scene context, canvas root, raycast
 * and lifetime types to the assembly named `Core`.
 */
#include "core/CoreTypes.h"

#include "core/extensions/async/AppLifetimeDisposer.h"
#include "core/ioc/SceneContext.h"
#include "core/mvvm/BaseCanvasRoot.h"
#include "core/mvvm/RaycastGraphicsOnly.h"
#include "engine/EngineTypes.h"
#include "runtime/Assembly.h"

void RegisterCoreTypes() {
    Engine::RegisterEngineTypes();
    Assembly::Named("Core")
        .Add<Halvor::IOC::SceneContext, Halvor::MvvM::CanvasRoot::BaseCanvasRoot,
             Halvor::MvvM::Util::RaycastGraphicsOnly, Extension::AppLifetimeDisposer>();
}
