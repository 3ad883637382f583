#pragma once

#include <cstdint>

#include "engine/ui/GridLayout.h"

namespace UI::Lib::ActionComponent {

struct FlexGridLayoutParams {
    Engine::Insets Padding;
    Engine::Vector2 Spacing{};
    uint8_t Columns = 0;
    uint8_t Rows = 0;

    static void Describe(TypeTable<FlexGridLayoutParams>& type);
};

/// A grid whose cells are sized so that its columns and rows fill it exactly. A count of 0 counts as 1.
class FlexibleGridLayout : public Engine::GridLayout {
public:
    static void Describe(TypeTable<FlexibleGridLayout>& type);

    void ApplyGridParams(const FlexGridLayoutParams& data);

protected:
    void PlaceChildren(const Children& children, Engine::Vector2 room) override;

private:
    void UpdateCellSize(Engine::Vector2 room);

    uint16_t _columnCount = 3;
    uint16_t _rowCount = 3;
};

}  // namespace UI::Lib::ActionComponent
