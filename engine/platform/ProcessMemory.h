#pragma once

#include <cstdint>
#include <optional>

namespace Engine::ProcessMemory {

/// The physical memory that the process holds now; nothing where the system does not tell.
std::optional<int64_t> ResidentBytes();

}  // namespace Engine::ProcessMemory
