#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/Color.h"

namespace Engine {

class Renderer;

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

/// Draws what a window would show, at `Screen::Size()`, with no display server.
/// Make it after the host and destroy it before; one exists at a time.
class OffscreenDisplay {
public:
    /// Fails with `DisplayError`.
    OffscreenDisplay();
    OffscreenDisplay(const OffscreenDisplay&) = delete;
    OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;
    ~OffscreenDisplay();

    /// Draws a frame and waits until it is finished.
    void Draw();

    /// Draws a frame and reads it back.
    Snapshot Capture();

private:
    class Context;

    std::unique_ptr<Context> _context;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace Engine
