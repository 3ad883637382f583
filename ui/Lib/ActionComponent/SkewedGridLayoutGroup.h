#pragma once

#include "engine/ui/GridLayout.h"

namespace UI::Lib::ActionComponent {

/// A slanted grid: each row (or column) is shifted a step further than the last, so that together they span the room.
class SkewedGridLayoutGroup : public Engine::GridLayout {
public:
    static void Describe(TypeTable<SkewedGridLayoutGroup>& type);

    /// Horizontal shifts the rows, vertical the columns.
    Engine::Axis SkewAxis = Engine::Axis::Horizontal;

    /// Whether the step is capped at `MaxSkewDistance`.
    bool UseMaxSkewDistance = false;
    Engine::Vector2 MaxSkewDistance{};

protected:
    void PlaceChildren(const Children& children, Engine::Vector2 room) override;
};

}  // namespace UI::Lib::ActionComponent
