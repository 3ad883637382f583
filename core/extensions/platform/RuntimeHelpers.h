#pragma once

#include <cstdint>

namespace Halvor::Runtime {

enum class RuntimePlatform : int32_t { EngineWebGL = 0, EngineOther = 1, NotEngine = 2, Server = NotEngine };

/// Tells code that does not link the engine whether it runs inside it. The answer is fixed at the first question,
/// by whether the engine has registered its types.
namespace RuntimeHelpers {

RuntimePlatform Platform();

inline bool IsServer() {
    return Platform() == RuntimePlatform::NotEngine;
}
inline bool IsEngine() {
    return !IsServer();
}
inline bool IsWebGL() {
    return Platform() == RuntimePlatform::EngineWebGL;
}

}  // namespace RuntimeHelpers
}  // namespace Halvor::Runtime
