#pragma once

#include "runtime/Errors.h"

namespace Engine {

/// There is no display, or no OpenGL ES 3 to draw with. The message is one line, fit to show to a player.
struct DisplayError : Error {
    using Error::Error;
};

}  // namespace Engine
