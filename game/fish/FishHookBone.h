#pragma once

#include "engine/scene/Transform.h"

namespace Game::Fish {

/// Marks the point of a fish's model to which the line is tied.
class FishHookBone : public Engine::Component {
public:
    static void Describe(TypeTable<FishHookBone>& type) {
        type.Base<Engine::Component>();
        type.Field("_tip", &FishHookBone::_tip);
    }

    Engine::Vector3 Pos() const { return GetTransform().Position(); }

    /// Does nothing: the line is only drawn to the bone, so there is no hook to take out.
    void RmHook() {}

private:
    Ref<Engine::Transform> _tip;  // A note for the designer; the line ends at this object itself.
};

}  // namespace Game::Fish
