/*
 * Places children in a row or column, in two passes over the same size rule: the first sums the
 * length of the whole block, so that it can be aligned, and the second places each child behind
 * those before it.
 */
#include "engine/ui/ListLayout.h"

namespace Engine {

void ListLayout::Describe(TypeTable<ListLayout>& type) {
    type.Base<Layout>();
    type.Field("direction", &ListLayout::Direction);
    type.Field("spacing", &ListLayout::Spacing);
    type.Field("stretch", &ListLayout::Stretch);
    type.Field("share", &ListLayout::Share);
}

void ListLayout::PlaceChildren(const Children& children, Vector2 room) {
    const int along = static_cast<int>(Direction);
    const int across = 1 - along;
    const auto count = static_cast<float>(children.size());
    const float gaps = Spacing * (count - 1);
    const auto sizeOf = [&](const RectTransform& child) {
        Vector2 size = child.OwnSize();
        // Sharing a room of 320 among 3 children with gaps of 10 gives each 300 / 3 = 100.
        if (Share) size[along] = (room[along] - gaps) / count;
        if (Stretch) size[across] = room[across];
        return size;
    };

    Vector2 block{};
    block[along] = gaps;
    for (const RectTransform* child : children) block[along] += sizeOf(*child)[along];

    float passed = 0;
    for (RectTransform* child : children) {
        const Vector2 size = sizeOf(*child);
        // Across the list each child is aligned by its own size.
        block[across] = size[across];
        Vector2 offset = StartOffset(room, block);
        offset[along] += passed;
        PlaceChild(*child, offset, size);
        passed += size[along] + Spacing;
    }
}

}  // namespace Engine
