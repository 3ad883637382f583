/*
 * Sends presses, moves and releases of numbered fingers to the router and reads from two Listener
 * components which events arrived. The fixture lays a transparent Popup over the left half of a
 * Page that fills the screen. Events go to the nearest object with a handler, from the graphic
 * that was hit upward through its parents.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "tests/support/engine/UiTest.h"

namespace Engine {
namespace {

// Each handler appends its word, so one string shows both which events came and in what order.
class Listener : public Component,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Heard += "down "; }
    void OnDrag(const PointerEvent&) override { Heard += "drag "; }
    void OnPointerUp(const PointerEvent&) override { Heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { Heard += "click "; }

    std::string Heard;
};

class PointerRouterTest : public UiTest {
protected:
    PointerRouterTest() {
        PlaceCanvas(R"(
  - name: Popup
    rect: {anchor: StretchLeft, size: [540, 0]}
    components: {Canvas: {sortOrder: 1}, CanvasGroup: {alpha: 0}}
    children: [{name: Face, components: {Graphic: {}}}]
  - name: Page
    components: {Image: {}}
    children: [{name: Caption, components: {TextLabel: {text: Hello}}}])");
        popup = Find("Popup").AddComponent<Listener>();
        page = Find("Page").AddComponent<Listener>();
    }

    static constexpr Vector2 OnPopup{100, 100};
    static constexpr Vector2 OnPage{400, 100};

    PointerRouter& pointers = host->Pointers();
    Ref<Listener> popup;
    Ref<Listener> page;
};

TEST_F(PointerRouterTest, TheFrontMostGraphicTakesThePress) {
    // An alpha of 0 does not hide Face from the pointer. Face has no handler, so its parent Popup
    // receives.
    EXPECT_EQ(PointerRouter::TargetAt(OnPopup)->Name, "Face");
    EXPECT_EQ(PointerRouter::ReceiverAt(OnPopup)->Name, "Popup");
    EXPECT_EQ(PointerRouter::TargetAt(OnPage)->Name, "Page");
    EXPECT_FALSE(PointerRouter::TargetAt({-1, -1}));

    Named<CanvasGroup>("Popup")->BlocksRaycasts = false;
    EXPECT_EQ(PointerRouter::TargetAt(OnPopup)->Name, "Page");
    Named<Graphic>("Page")->SetEnabled(false);
    EXPECT_FALSE(PointerRouter::TargetAt(OnPopup));
}

TEST_F(PointerRouterTest, EachFingerStaysWithWhatItPressed) {
    pointers.Press(1, OnPopup);
    pointers.Press(2, OnPage);
    pointers.Move(1, OnPage);
    pointers.Release(1, OnPage);
    pointers.Release(2, OnPage);
    pointers.Release(2, OnPage);
    pointers.Move(2, OnPopup);
    // Finger 1 lets go over Page, so Popup gets its drag and up but no click. The extra release
    // and move of finger 2 find no press and are dropped.
    EXPECT_EQ(popup->Heard, "down drag up ");
    EXPECT_EQ(page->Heard, "down up click ");
}

TEST_F(PointerRouterTest, AnInterruptedPressNeverClicks) {
    pointers.Press(1, OnPage);
    pointers.Press(1, OnPage);
    pointers.CancelAll();
    pointers.Release(1, OnPage);
    // A second press by the same finger first ends the one before with an up, and CancelAll ends
    // the last one the same way; the late release is silent.
    EXPECT_EQ(page->Heard, "down up down up ");

    pointers.Press(1, OnPopup);
    Find("Popup").Destroy();
    Step();
    pointers.Move(1, OnPage);
    pointers.Release(1, OnPage);
    EXPECT_EQ(page->Heard, "down up down up ");
}

TEST_F(PointerRouterTest, AButtonClicksAtItsEdgeButNotWhenDisabledOrByTheRightButton) {
    const auto button = Find("Face").AddComponent<Button>();
    int clicks = 0;
    button->Clicked.Add([&] { ++clicks; });
    Tap(Vector2(1, 1));  // Outside the shrunken picture of the held button.
    EXPECT_EQ(clicks, 1);

    pointers.Press(1, OnPopup, PointerButton::Right);
    pointers.Release(1, OnPopup);
    button->SetInteractable(false);
    Tap(OnPopup);
    EXPECT_EQ(clicks, 1);
    // The button on Face takes the events even when disabled or pressed with the right button, so
    // none climbs to Popup.
    EXPECT_EQ(popup->Heard + page->Heard, "");
}

}  // namespace
}  // namespace Engine
