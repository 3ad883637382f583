/*
 * Decides once per process where the code runs: the build target picks the engine value, and an
 * empty "Engine" type list overrides it.
 */
#include "core/extensions/platform/RuntimeHelpers.h"

#include "runtime/Assembly.h"

namespace Halvor::Runtime {
namespace {

#ifdef __wasm__
constexpr RuntimePlatform EnginePlatform = RuntimePlatform::EngineWebGL;
#else
constexpr RuntimePlatform EnginePlatform = RuntimePlatform::EngineOther;
#endif

}  // namespace

RuntimePlatform RuntimeHelpers::Platform() {
    // Asked before the engine's types are registered, this would keep NotEngine for the rest of
    // the run.
    static const RuntimePlatform platform =
        Assembly::Named("Engine").Types().empty() ? RuntimePlatform::NotEngine : EnginePlatform;
    return platform;
}

}  // namespace Halvor::Runtime
