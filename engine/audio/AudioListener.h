#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears of the game: a sound is heard only if a listener is running when it starts. Sounds have no position.
class AudioListener : public Component {
public:
    static void Describe(TypeTable<AudioListener>& type) { type.Base<Component>(); }
};

}  // namespace Engine
