/*
 * Renders canvases to an offscreen frame and checks single pixels, or the extents of a colour, by
 * naming their strong channels with Hue. Each canvas has a black background, so a spot where
 * nothing else is drawn reads as "-". The fixture writes a Frame sprite with a red border, a green
 * middle and one blue corner, which tells slicing from plain stretching.
 */
#include <fstream>
#include <map>
#include <string>

#include "engine/platform/OffscreenDisplay.h"
#include "engine/ui/Button.h"
#include "tests/support/engine/UiTest.h"

namespace Engine {
namespace {

class UiPassTest : public UiTest {
protected:
    UiPassTest() {
        std::ofstream(extraAssets.Path() / "Frame.svg") << R"(<svg width="60" height="60" data-border="20 20 20 20">
            <rect width="60" height="60" fill="#FF0000"/><rect x="20" y="20" width="20" height="20" fill="#00FF00"/>
            <rect width="20" height="20" fill="#0000FF"/></svg>)";
        Restart();
    }

    /// The strongest channels of a pixel, as in "RG"; "-" for a dark one.
    static std::string Hue(const Snapshot& frame, int x, int y) {
        const Color color = frame.At(x, y);
        const std::string hue =
            std::string(color.R > 0.8F ? "R" : "") + (color.G > 0.8F ? "G" : "") + (color.B > 0.8F ? "B" : "");
        return hue.empty() ? "-" : hue;
    }
};

TEST_F(UiPassTest, SlicesFillsAndFadesImagesInSortOrder) {
    PlaceCanvas(R"(
  - rect: {anchor: BottomLeft, size: [400, 400]}
    components: {Canvas: {sortOrder: 1}, Image: {sprite: Frame, fillAmount: 0.75}}
  - components: {Image: {color: "#000000"}}
  - rect: {anchor: TopRight, size: [100, 100]}
    components: {CanvasGroup: {alpha: 0.5}}
    children: [{components: {Image: {color: "#FFFFFF80"}}}]
  - components: {Graphic: {}})");
    const Snapshot frame = OffscreenDisplay().Capture();
    // The image covers 200 by 200 pixels and its border stays 20 units, or 10 pixels, wide: x 8 is
    // still red and 12 is green. The blue top left corner appears at y 195, as rows count from the
    // bottom. A fill of 0.75 ends at 150.
    EXPECT_EQ(Hue(frame, 5, 195), "B");
    EXPECT_EQ(Hue(frame, 8, 100), "R");
    EXPECT_EQ(Hue(frame, 12, 100), "G");
    EXPECT_EQ(Hue(frame, 149, 100), "G");
    EXPECT_EQ(Hue(frame, 150, 100), "-");
    // White at half alpha in a group of alpha 0.5 over black leaves a quarter.
    EXPECT_NEAR(frame.At(520, 940).R, 0.25F, 0.01F);
}

TEST_F(UiPassTest, AButtonLooksHeldAndDisabled) {
    PlaceCanvas(R"(
  - components: {Image: {color: "#000000"}}
  - name: Key
    rect: {anchor: BottomLeft, size: [400, 400]}
    components: {Image: {}, Button: {disabledSprite: Frame}})");
    OffscreenDisplay display;
    EXPECT_EQ(Hue(display.Capture(), 2, 100), "RGB");
    host->Pointers().Press(0, {100, 100});
    EXPECT_EQ(Hue(display.Capture(), 2, 100), "-");
    Named<Button>("Key")->SetInteractable(false);
    // The press is still held, yet the disabled picture is back at full width: x 2 shows the red
    // border of Frame instead of the background.
    EXPECT_EQ(Hue(display.Capture(), 2, 100), "R");
}

TEST_F(UiPassTest, TextSitsInTheMiddleOfItsOutlineAtAnyScreenSize) {
    PlaceCanvas(R"(
  - components: {Image: {color: "#000000"}}
  - components: {TextLabel: {text: "<color=#00FF00>H", size: 200, bold: true, outline: 12, outlineColor: "#FF0000"}})");
    OffscreenDisplay display;
    for (const Vector2 screen : {Vector2(540, 960), Vector2(360, 640)}) {
        Application::Current().ScreenSize = screen;
        const Snapshot frame = display.Capture();
        std::map<std::string, Rect> extents;
        for (int y = 0; y < frame.Height; ++y) {
            for (int x = 0; x < frame.Width; ++x) {
                const Vector2 point(x, y);
                Rect& extent = extents.try_emplace(Hue(frame, x, y), Rect{point, point}).first->second;
                // Adding 1 takes in the far edge of the pixel, so a single pixel measures 1 by 1.
                extent = {glm::min(extent.Min, point), glm::max(extent.Max, point + 1.0F)};
            }
        }
        EXPECT_LT(glm::distance(extents["G"].Center(), screen / 2.0F), 1.5F);
        EXPECT_LT(glm::distance(extents["R"].Center(), extents["G"].Center()), 1.2F);
        EXPECT_NEAR(extents["G"].Height(), 140 * screen.x / 1080, 2);
        // The H is 140 units high, and the outline adds 12 above and below: 164.
        EXPECT_NEAR(extents["R"].Height(), 164 * screen.x / 1080, 2);
    }
}

}  // namespace
}  // namespace Engine
