/*
 * Checks where two kinds of grid put their fourth cell, and how the developer overlay is placed
 * and what it reports. The tests build their canvases from YAML and compare pixel rectangles given
 * as left, bottom, right and top.
 */
#include <regex>
#include <string>

#include "engine/ui/TextLabel.h"
#include "tests/support/engine/UiTest.h"
#include "ui/Lib/ActionComponent/FlexibleGridLayout.h"
#include "ui/Lib/FrameRateCounter.h"
#include "ui/UiTypes.h"

namespace UI::Lib {
namespace {

using Engine::Vector4;

class GridAndOverlayTest : public UiTest {
protected:
    GridAndOverlayTest() {
        RegisterUiTypes();
        Engine::Application::Current().ScreenSize = {1080, 1920};
    }

    void PlaceGrid(const std::string& layout) {
        PlaceCanvas("[{name: Grid, rect: {anchor: BottomLeft, size: [320, 300]}, components: {" + layout +
                    "}, children: [{rect: {}}, {rect: {}}, {rect: {}}, {name: Fourth, rect: {}}]}]");
    }
};

TEST_F(GridAndOverlayTest, GridsPlaceTheirCells) {
    const std::string skewed = "SkewedGridLayoutGroup: {padding: [20, 0, 0, 0], constraint: FixedColumnCount, ";
    const struct {
        std::string layout;
        // In the first case three columns of 100 with gaps of 10 just fill the 320 of the grid, so
        // the fourth cell opens the second row: left 0, and 100 to 200 from the bottom.
        Vector4 fourth;
    } cases[] = {
        {"FlexibleGridLayout: {spacing: [10, 0]}", {0, 100, 100, 200}},
        {skewed + "constraintCount: 2}", {220, 100, 320, 200}},
        {skewed + "useMaxSkewDistance: true, maxSkewDistance: [40, 0]}", {160, 100, 260, 200}},
        {skewed + "useMaxSkewDistance: true, maxSkewDistance: [40, 0], align: Top}", {190, 100, 290, 200}},
        {skewed + "skewAxis: Vertical}", {120, 0, 220, 100}},
        {skewed + "constraintCount: 4}", {320, 200, 420, 300}},
    };
    for (const auto& [layout, fourth] : cases) {
        // Earlier grids stay in the scene; the lookup gives the last object of a name, so it finds
        // the new one.
        PlaceGrid(layout);
        EXPECT_EQ(PixelsOf("Fourth"), fourth) << layout;
    }
}

TEST_F(GridAndOverlayTest, ACountOfZeroCountsAsOne) {
    PlaceGrid("FlexibleGridLayout: {}");
    Named<ActionComponent::FlexibleGridLayout>("Grid")->ApplyGridParams({});
    // With one column a cell takes the whole 320 by 300. Three rows above it put the fourth cell's
    // top at 300 - 900 = -600.
    EXPECT_EQ(PixelsOf("Fourth"), Vector4(0, -900, 320, -600));
}

TEST_F(GridAndOverlayTest, TheOverlayReportsAtTheFirstRenderWithinItsOffsets) {
    PlaceCanvas("[{name: Overlay, use: Widgets/DeveloperOverlay}]");
    // The screen of 1080 by 1920, less 24 at each side and 8 at top and bottom.
    EXPECT_EQ(PixelsOf("Overlay"), Vector4(24, 8, 1056, 1912));

    Step();
    // One frame has run by now, hence the 1 expected for FPS.
    Engine::World::Current().RunAfterRender();
    const std::string line = Named<Engine::TextLabel>("FrameRate")->Text();
    EXPECT_TRUE(std::regex_match(line, std::regex(R"(v\.\[\d+\.\d+\.\d+\] - FPS: \[1\] \[RAM: \d+\.\d\dGB\]\n)")))
        << line;
    // 3 << 29 bytes are one and a half times 2^30.
    EXPECT_EQ(FrameRateCounter::ToSize(int64_t{3} << 29, FrameRateCounter::SizeUnits::GB), "1.50");
}

}  // namespace
}  // namespace UI::Lib
