#include "engine/EngineTypes.h"

#include "engine/assets/AddressableGroups.h"
#include "engine/scene/Camera.h"
#include "runtime/Assembly.h"

namespace Engine {

void RegisterEngineTypes() {
    Assembly& engine = Assembly::Named("Engine");
    engine.Add<Transform, Camera, AddressableGroups>();
}

}  // namespace Engine
