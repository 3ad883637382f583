/*
 * Checks the way from a window to the game: where the picture sits in it, how SDL events become
 * presses and clicks on a component, and how a run in a window starts and ends. The pointer tests
 * hand-build SDL events and need no window. The run tests choose an SDL video driver through the
 * environment and change signal handling, both of which belong to the whole process, so their
 * fixture puts them back afterwards.
 */
#include <csignal>
#include <cstdlib>
#include <string>

#include <gmock/gmock.h>

#include "engine/platform/OffscreenDisplay.h"
#include "engine/platform/PointerInput.h"
#include "engine/platform/RunInWindow.h"
#include "engine/platform/StopSignals.h"
#include "engine/platform/Window.h"
#include "engine/scene/Screen.h"
#include "tests/support/engine/UiTest.h"

namespace Engine {
namespace {

// The picture is 9 wide to 16 high and centred. In a window of 1920 x 960 it is 540 wide, which
// leaves (1920 - 540) / 2 = 690 on the left. A window of no size still gets a picture of one
// pixel.
TEST(Letterbox, KeepsThePicturesShapeInAnyWindow) {
    const struct {
        glm::ivec2 window, size, corner;
    } cases[] = {{{540, 960}, {540, 960}, {0, 0}},
                 {{1920, 960}, {540, 960}, {690, 0}},
                 {{360, 1000}, {360, 640}, {0, 180}},
                 {{0, 0}, {1, 1}, {0, 0}}};
    for (const auto& [window, size, corner] : cases) {
        EXPECT_EQ(Letterbox(window).Size, size) << window.x;
        EXPECT_EQ(Letterbox(window).Corner, corner) << window.x;
    }
}

class Pad : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    // Rounded so that the tests can compare positions exactly.
    void OnPointerDown(const PointerEvent& event) override { Presses.push_back(glm::round(event.Position)); }
    void OnPointerClick(const PointerEvent&) override { ++Clicks; }

    std::vector<Vector2> Presses;
    int Clicks = 0;
};

/// A wide window of twice the usual density, with a pad that reaches under its bars.
class PointerInputTest : public UiTest {
protected:
    PointerInputTest() {
        PlaceCanvas("\n  - {name: Pad, rect: {anchor: Center, size: [9000, 9000]}, components: {Image: {}}}");
        pad = Find("Pad").AddComponent<Pad>();
    }

    // 940 x 960 pixels are shown as 470 x 480 window units, two pixels to a unit. The picture is
    // 540 wide, so the bars at the sides are 200 pixels each.
    void Send(const SDL_Event& event) { input.Handle(event, Letterbox({940, 960}), {470, 480}); }

    void Click(int x, int y, Uint32 mouse = 0) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            Send({.button = {.type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
        }
    }

    // SDL gives finger positions as fractions of the window: 0.5 * 940 - 200 = 270 across, and 960
    // - 0.25 * 960 = 720 up from the bottom.
    void Touch(Uint32 type, SDL_FingerID finger, SDL_TouchID device = 1) {
        Send({.tfinger = {.type = type, .touchId = device, .fingerId = finger, .x = 0.5F, .y = 0.25F}});
    }

    PointerInput input{host->Pointers()};
    Ref<Pad> pad;
};

TEST_F(PointerInputTest, AClickLandsOnThePixelUnderItAndNotOnTheBars) {
    Click(50, 100);
    Click(150, 100);
    // The first click, at pixel 100, is on the left bar. The second counts from the middle of its
    // window unit: 150.5 * 2 - 200 = 101 across, and 960 - 100.5 * 2 = 759 up from the bottom.
    EXPECT_THAT(pad->Presses, testing::ElementsAre(Vector2(101, 759)));
    EXPECT_EQ(pad->Clicks, 1);
}

TEST_F(PointerInputTest, EachFingerTapsOnceWhateverEchoesItHas) {
    Touch(SDL_FINGERDOWN, 7);
    Touch(SDL_FINGERDOWN, 8);
    // SDL can report a touch a second time as a mouse click, and a mouse press as a touch. Both
    // kinds of echo carry a reserved device id and must add no press.
    Click(235, 120, SDL_TOUCH_MOUSEID);
    Touch(SDL_FINGERDOWN, 0, SDL_MOUSE_TOUCHID);
    Touch(SDL_FINGERUP, 7);
    EXPECT_THAT(pad->Presses, testing::ElementsAre(Vector2(270, 720), Vector2(270, 720)));
    EXPECT_EQ(pad->Clicks, 1);

    // Losing the focus drops the press of finger 8, which is still down, so lifting it later is no
    // click.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Touch(SDL_FINGERUP, 8);
    EXPECT_EQ(pad->Clicks, 1);
}

class RunInWindowTest : public testing::Test {
protected:
    ~RunInWindowTest() override {
        unsetenv("SDL_VIDEODRIVER");
        for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    }

    int Run(const char* driver, const std::function<void()>& start) {
        setenv("SDL_VIDEODRIVER", driver, 1);
        return RunInWindow({.AssetFolders = {NUBREL_SOURCE_ASSETS}}, {.Size = glm::ivec2(400, 320)}, start);
    }

    /// This leaves the GL driver loaded. Unloaded along with the window, its caches would look like leaks.
    static void KeepTheDriverLoaded() {
        // Locals are destroyed in reverse order, so the display goes while its host still stands.
        const Host host({.AssetFolders = {NUBREL_SOURCE_ASSETS}});
        const OffscreenDisplay display;
    }

    LogCapture log;
};

TEST_F(RunInWindowTest, WithoutADisplayOrGlItSaysSoInOneLine) {
    for (const char* driver : {"missing", "dummy"}) {
        // The start function must not be reached, as there is nothing to draw on.
        EXPECT_EQ(Run(driver, [] { ADD_FAILURE() << "The game started."; }), 1);
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("open a window")));
    }
}

/// Raises SIGTERM once a frame has been drawn.
class Terminator : public Component {
public:
    bool* Destroyed = nullptr;

protected:
    void OnAfterRender() override { std::raise(SIGTERM); }
    void OnDestroy() override { *Destroyed = true; }
};

TEST_F(RunInWindowTest, ASignalTakesTheOrderlyExit) {
    KeepTheDriverLoaded();
    bool destroyed = false;
    const auto start = [&destroyed] {
        // A window of 400 x 320 leaves a picture 320 high and 320 * 9 / 16 = 180 wide.
        EXPECT_EQ(Screen::Size(), Vector2(180, 320));
        SceneObject::Create("Terminator")->AddComponent<Terminator>()->Destroyed = &destroyed;
    };
    EXPECT_EQ(Run("offscreen", start), 0);
    // The scene was torn down before Run returned; a process killed by the signal would never get
    // here.
    EXPECT_TRUE(destroyed);
}

/// Ends the run with its own status at its first frame.
class FirstFrameEnd : public Component {
protected:
    void OnUpdate() override { Application::Current().ExitStatus = 2; }
};

TEST_F(RunInWindowTest, ASignalThatCameWhileTheProgramStartedEndsTheRunBeforeAFrame) {
    KeepTheDriverLoaded();
    // The handler has to be in place before the signal is raised, or the default action would end
    // the test program.
    StopSignals::Catch();
    std::raise(SIGTERM);
    // One update would turn the status into 2, so 0 shows that no frame was run.
    EXPECT_EQ(Run("offscreen", [] { SceneObject::Create("End")->AddComponent<FirstFrameEnd>(); }), 0);
}

TEST_F(RunInWindowTest, AnIconThatCannotBeReadIsNamedInAWarning) {
    KeepTheDriverLoaded();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window(glm::ivec2(200, 200));
    window.SetIcon("Pictures/Nothing.svg");
    EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("Pictures/Nothing.svg")));
}

}  // namespace
}  // namespace Engine
