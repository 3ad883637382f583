#pragma once

#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Places the active children of its object. It does so whenever one of them is measured or drawn, so a change to
/// its settings, its size or its children takes effect at once.
class Layout : public Component {
public:
    static void Describe(TypeTable<Layout>& type);

    Insets Padding;
    Alignment ChildAlignment = Alignment::TopLeft;

    /// `size` is that of the layout's own rectangle. Does nothing while the component is disabled.
    void Arrange(Vector2 size);

protected:
    using Children = std::vector<RectTransform*>;

    /// `room` is the size within the padding. There is at least one child.
    virtual void PlaceChildren(const Children& children, Vector2 room) = 0;

    /// Where a block of that size starts under the alignment, rightward and downward from the top-left corner.
    Vector2 StartOffset(Vector2 room, Vector2 block) const;

    /// Gives a child its size and puts its top-left corner at `offset`, measured as for `StartOffset`.
    static void PlaceChild(RectTransform& child, Vector2 offset, Vector2 size);
};

}  // namespace Engine
