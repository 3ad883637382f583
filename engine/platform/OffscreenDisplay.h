#pragma once

#include <memory>

#include "engine/platform/Snapshot.h"

namespace Engine {

class Renderer;

/// Draws what a window would show, at `Screen::Size()`, with no display server.
/// Make it after the host and destroy it before; one exists at a time.
class OffscreenDisplay {
public:
    /// Fails with `DisplayError`.
    OffscreenDisplay();
    OffscreenDisplay(const OffscreenDisplay&) = delete;
    OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;
    ~OffscreenDisplay();

    /// Draws a frame and waits until it is finished. The first frames are black while the driver readies its
    /// programs.
    void Draw();

    /// True while frames are left black.
    bool IsWarmingUp() const;

    /// Draws a frame, never a black one for a warm-up, and reads it back.
    Snapshot Capture();

private:
    class Context;

    std::unique_ptr<Context> _context;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace Engine
