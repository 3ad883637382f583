#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/scene/Color.h"

namespace Engine {

/// A drawn frame in memory.
struct Snapshot {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;  ///< Row by row from the bottom.

    /// In screen pixels, from the bottom-left. Fails with `OutOfRangeError`.
    Color At(int x, int y) const;

    /// Fails with `IoError`.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace Engine
