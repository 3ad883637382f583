#pragma once

#include "engine/ui/Graphic.h"

namespace Halvor::MvvM::Util {

/// An invisible rectangle that catches taps.
class RaycastGraphicsOnly : public Engine::Graphic {
public:
    static void Describe(TypeTable<RaycastGraphicsOnly>& type) { type.Base<Engine::Graphic>(); }
};

}  // namespace Halvor::MvvM::Util
