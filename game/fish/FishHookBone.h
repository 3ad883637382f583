#pragma once

#include "engine/scene/Transform.h"

namespace Game::Fish {

/// Marks the point of a fish's model to which the line is tied.
class FishHookBone : public Engine::Component {
public:
    static void Describe(TypeTable<FishHookBone>& type) { type.Base<Engine::Component>(); }

    Engine::Vector3 Pos() const { return GetTransform().Position(); }
};

}  // namespace Game::Fish
