#pragma once

namespace Engine {

/// Makes the engine's components and assets known to data files by name.
void RegisterEngineTypes();

}  // namespace Engine
