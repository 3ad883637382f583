#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {

/// Shows the graphics on and below its object. The top-most canvas of a tree covers the screen and scales with it;
/// one further down only gives its part of the tree a sort order.
class Canvas : public Component {
public:
    /// The screen for which everything is laid out, in canvas units.
    static constexpr Vector2 ReferenceSize{1080, 1920};

    static void Describe(TypeTable<Canvas>& type);

    /// Screen pixels to a canvas unit.
    static float ScaleFactor();

    /// Higher orders lie in front. Within one order, later objects of the tree do.
    int SortOrder = 0;

    /// Whether there is no other canvas above this one.
    bool IsRoot() const;

protected:
    void OnCreate() override;
};

}  // namespace Engine
