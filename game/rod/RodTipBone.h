#pragma once

#include "engine/scene/Component.h"

namespace Game::Rod {

/// Marks where the hook hangs at the rod's tip.
class RodTipBone : public Engine::Component {
public:
    static void Describe(TypeTable<RodTipBone>& type) { type.Base<Engine::Component>(); }
};

}  // namespace Game::Rod
