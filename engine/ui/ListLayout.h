#pragma once

#include "engine/ui/Axis.h"
#include "engine/ui/Layout.h"

namespace Engine {

/// Lays its children out one after another, downward or rightward, each at its own size.
class ListLayout : public Layout {
public:
    static void Describe(TypeTable<ListLayout>& type);

    Axis Direction = Axis::Vertical;
    float Spacing = 0;

    /// Children fill the list across its direction.
    bool Stretch = false;

    /// Children share the list's length equally.
    bool Share = false;

protected:
    void PlaceChildren(const Children& children, Vector2 room) override;
};

}  // namespace Engine
