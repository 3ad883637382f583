/*
 * Lays out rectangles from canvas text and compares their edges in screen pixels, given as left,
 * bottom, right, top. The canvas is 1080 units wide on both screen sizes used, so a unit is half a
 * pixel at 540 by 960 and two pixels at 2160 by 3840. Changes to the screen, a child or a grid are
 * read back without a step in between.
 */
#include <string>

#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/engine/UiTest.h"

namespace Engine {
namespace {

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, PlacesRectanglesInScreenPixels) {
    // Margins run left, bottom, right, top, and StretchTop ignores the vertical ones, keeping its
    // 100 units against the top edge. In the last case the anchors span x 270 to 540, and scale
    // 0.5 about the centre 405 leaves 337.5 to 472.5.
    const struct {
        const char* rect;
        Vector4 pixels;
    } cases[] = {
        {"{size: [200, 100]}", {220, 455, 320, 505}},
        {"{anchor: TopLeft, position: [40, -20], size: [200, 100]}", {20, 900, 120, 950}},
        {"{pivot: [0.5, 0.5], anchor: BottomRight, size: [200, 100]}", {490, -25, 590, 25}},
        {"{anchor: Stretch, margins: [20, 40, 60, 80]}", {10, 20, 510, 920}},
        {"{anchor: StretchTop, size: [0, 100], margins: [20, 40, 60, 80]}", {10, 910, 510, 960}},
        {"{anchorMin: [0.5, 0], anchorMax: [1, 0.25], scale: [0.5, 1, 1]}", {337.5F, 0, 472.5F, 240}},
    };
    for (const auto& [rect, pixels] : cases) {
        // An object without a rectangle is see-through, and being inactive changes nothing.
        const auto canvas = PlaceCanvas("[{active: false, children: [{name: Box, rect: " + std::string(rect) + "}]}]");
        EXPECT_EQ(PixelsOf("Box"), pixels) << rect;
        canvas->Destroy();
        Step();
    }
    EXPECT_THROW(PlaceCanvas("[{rect: {anchor: Sideways}}]"), AssetError);
}

TEST_F(RectTransformTest, FollowsAResizeAndWorldPositionsAtOnce) {
    PlaceCanvas("[{name: Box, rect: {anchor: TopRight, size: [200, 100]}, components: {Canvas: {sortOrder: 3}}}]");
    Application::Current().ScreenSize = {2160, 3840};
    EXPECT_EQ(PixelsOf("Box"), Vector4(1760, 3640, 2160, 3840));

    const auto box = Named<RectTransform>("Box");
    box->SetPosition({500, 600, 0});
    EXPECT_EQ(box->Position(), Vector3(500, 600, 0));
    // Measured in units from the top right corner: (500 - 2160) / 2 is -830 and (600 - 3840) / 2
    // is -1620.
    EXPECT_EQ(box->AnchoredPosition(), Vector2(-830, -1620));
}

TEST_F(RectTransformTest, ListClosesTheGapOfAHiddenChildAtOnce) {
    PlaceCanvas(R"(
  - rect: {anchor: Stretch}
    components: {ListLayout: {spacing: 20, padding: [40, 0, 40, 100], stretch: true}}
    children: [{name: A, rect: {size: [0, 100]}}, {name: B, rect: {size: [0, 200]}}]
  - rect: {anchor: BottomLeft, size: [420, 100]}
    components: {ListLayout: {direction: Horizontal, spacing: 20, share: true, align: Left}}
    children: [{rect: {size: [0, 100]}}, {name: C, rect: {size: [0, 60]}}])");
    // From the top at 1920, padding 100, A with 100 and the gap of 20 put the top of B at 1700
    // units, or 850 pixels. Without A it rises by 120 units, or 60 pixels.
    EXPECT_EQ(PixelsOf("B"), Vector4(20, 750, 520, 850));
    Named<Transform>("A")->GetSceneObject().SetActive(false);
    EXPECT_EQ(PixelsOf("B"), Vector4(20, 810, 520, 910));
    EXPECT_EQ(PixelsOf("C"), Vector4(110, 10, 210, 40));
}

TEST_F(RectTransformTest, GridFillsFromItsStartCorner) {
    PlaceCanvas(R"(
  - name: Grid
    rect: {anchor: BottomLeft, size: [320, 400]}
    components: {GridLayout: {spacing: [10, 0]}}
    children: [{rect: {}}, {rect: {}}, {rect: {}}, {name: Fourth, rect: {}}])");
    // Cells of 100 and gaps of 10 fit three times into 320, so the fourth starts the second row.
    EXPECT_EQ(PixelsOf("Fourth"), Vector4(0, 100, 50, 150));

    const auto grid = Named<GridLayout>("Grid");
    grid->StartCorner = GridLayout::Corner::LowerRight;
    EXPECT_EQ(PixelsOf("Fourth"), Vector4(110, 150, 160, 200));

    grid->StartCorner = GridLayout::Corner::UpperLeft;
    grid->StartAxis = Axis::Vertical;
    grid->Constraint = GridLayout::Limit::FixedRowCount;
    // Filling downward with two rows puts the fourth at the bottom of the second column.
    EXPECT_EQ(PixelsOf("Fourth"), Vector4(55, 100, 105, 150));
}

}  // namespace
}  // namespace Engine
