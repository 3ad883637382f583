#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

/// A component that shows something in the world.
class Drawable : public Component {
public:
    static void Describe(TypeTable<Drawable>& type) { type.Base<Component>(); }

    /// Called once for each drawn frame while the component is running; never in a run that draws nothing.
    virtual void Submit(DrawList& list) = 0;
};

}  // namespace Engine
