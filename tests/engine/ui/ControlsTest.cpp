/*
 * Works sliders, toggles and a dropdown through simulated taps and drags, then checks their
 * values, the change events and the rectangles they move. Pointer positions are screen pixels,
 * while the layout text uses canvas units, two to a pixel under PlaceCanvas.
 */
#include <cmath>
#include <vector>

#include "engine/scene/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/support/engine/UiTest.h"

namespace Engine {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, SliderFollowsThePointerWithinItsRange) {
    PlaceCanvas(R"(
  - name: Slider
    rect: {anchor: BottomLeft, size: [800, 100]}
    components: {Graphic: {}, Slider: {min: 2, max: 10, wholeNumbers: true, fill: Fill, handle: Knob}}
    children: [{name: Fill, rect: {anchor: Stretch}}, {name: Knob, rect: {size: [40, 40]}}])");
    const auto slider = Named<Slider>("Slider");
    std::vector<float> reported;
    slider->ValueChanged.Add([&](float value) { reported.push_back(value); });

    Drag({110, 25}, {900, 500});
    slider->SetValue(11);
    slider->SetValue(NAN);
    slider->SetValue(8);
    // The track is 400 pixels wide for a range of 2 to 10, so 110 gives 4.2, rounded to 4, and 900
    // is held at 10. Setting 11 clamps to the same 10 and reports nothing, and NAN falls back to
    // the minimum 2.
    EXPECT_EQ(reported, (std::vector<float>{4, 10, 2, 8}));
    EXPECT_EQ(PixelsOf("Fill"), Vector4(0, 0, 300, 50));
    EXPECT_EQ(PointOn(Find("Knob")), Vector2(300, 25));
}

TEST_F(ControlsTest, ASliderWhoseHandleHasNoParentSlidesAlongItself) {
    // The handle is the slider itself at the root, so its own width is the track: three quarters
    // of 0 to 4 is 3.
    Place("{name: Slider, rect: {}, components: {Canvas: {}, Graphic: {}, Slider: {max: 4, handle: Slider}}}");
    Tap({Screen::Size().x * 0.75F, 10});
    EXPECT_FLOAT_EQ(Named<Slider>("Slider")->Value(), 3);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    PlaceCanvas(R"(
  - name: Group
    components: {ToggleGroup: {}, ListLayout: {}}
    children:
      - name: A
        rect: {size: [100, 100]}
        components: {Graphic: {}, Toggle: {group: Group, isOn: true, checkmark: Mark}}
        children: [{name: Mark}]
      - {name: B, rect: {size: [100, 100]}, components: {Graphic: {}, Toggle: {group: Group}}})");
    Tap("B");
    Tap("B");
    EXPECT_TRUE(Named<Toggle>("B")->IsOn());
    EXPECT_FALSE(Named<Toggle>("A")->IsOn());
    EXPECT_FALSE(Find("Mark").ActiveSelf());

    Named<Toggle>("B")->SetGroup(nullptr);
    Tap("A");
    EXPECT_TRUE(Named<Toggle>("A")->IsOn() && Named<Toggle>("B")->IsOn());
}

TEST_F(ControlsTest, DropdownListsItsOptionsOnScreenAndInFront) {
    PlaceCanvas(R"(
  - name: Choice
    use: Widgets/Dropdown
    rect: {anchor: Bottom}
    components: {Dropdown: {options: [One, Two, Three]}}
  - {name: Cover, rect: {anchor: Stretch, margins: [0, 130, 0, 0]}, components: {Graphic: {}}})");
    const auto dropdown = Named<Dropdown>("Choice");
    std::vector<int> reported;
    dropdown->ValueChanged.Add([&](int index) { reported.push_back(index); });

    Tap("Choice");
    // Cover comes later and leaves only the bottom 130 units free, so a list reaching above them
    // must open in front to get the tap.
    Tap(PointOn(*Find("Items").Children().at(1)));
    EXPECT_EQ(dropdown->CaptionLabel().Text(), "Two");

    Tap("Choice");
    // A tap beside the list closes it without choosing, so index 1 stays the only report.
    Tap(Vector2(5, 950));
    EXPECT_THROW(Find("Items"), KeyNotFoundError);
    EXPECT_EQ(reported, std::vector{1});
}

}  // namespace
}  // namespace Engine
