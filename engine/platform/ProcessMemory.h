#pragma once

#include <cstdint>
#include <optional>

namespace Engine::ProcessMemory {

/// The physical memory that the process holds now; nothing where the system does not tell.
std::optional<int64_t> ResidentBytes();

/// Gives the system back what the heap holds free, where the C library allows it. After a scene is gone the heap would
/// otherwise keep most of the scene's memory, and more after each switch, until as much is asked for again.
void ReturnFreed();

}  // namespace Engine::ProcessMemory
