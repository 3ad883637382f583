#pragma once

#include <cstdint>
#include <optional>

namespace ProcessMemory {

/// The physical memory that the process holds now; nothing where the system does not tell.
std::optional<int64_t> ResidentBytes();

/// Gives the system back what the heap holds free, where the C library allows it. After a scene is gone the heap would
/// otherwise keep most of the scene's memory, and more after each switch, until as much is asked for again.
void ReturnFreed();

/// Keeps the heap to two parts, where the C library allows it; to be called before any other thread starts. Otherwise
/// the library gives most threads that allocate a part of their own, each of which keeps some of what was freed in
/// it, and the GL driver starts dozens of threads.
void UseFewHeaps();

}  // namespace ProcessMemory
