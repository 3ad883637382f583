/*
 * Exercises the small widgets of the UI library one at a time, each built from a short inline
 * template or added to the canvas. Most of the cases overlap two calls on the same widget and
 * check which one decides the final state. Tasks are kept in variables where the overlap matters,
 * and frames are stepped by hand so that timing is exact. Two cases also destroy or cancel
 * something midway and expect the pending work to end quietly.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "tests/ui/ScreenTest.h"
#include "ui/Lib/ActionComponent/DoubleClickDetector.h"
#include "ui/Lib/Animation/ExternalAnimator.h"
#include "ui/Lib/Fx/UIRaysAnimator.h"
#include "ui/Lib/PickSys/PickItem.h"
#include "ui/Lib/PickSys/PickSystem.h"
#include "ui/Mvvm/Common/FadeTestWidget.h"
#include "ui/Mvvm/Common/FishingHint.h"

namespace {

using namespace UI::Lib;
using Animation::AnimStateKey;

using WidgetLibrary = ScreenTest;

// Writes its selection changes into a string shared by several items, so that the order between
// items can be checked too. The string is not owned and has to outlive the item.
class NotingItem : public Object, public PickSys::IPickItem {
public:
    explicit NotingItem(std::string* notes) : _notes(notes) {}

    Event<uint16_t>& OnSelect() override { return _onSelect; }
    void Init(uint16_t id) override { _id = std::to_string(id); }
    void Select() override { *_notes += " +" + _id; }
    void Deselect() override { *_notes += " -" + _id; }

private:
    std::string* _notes;
    std::string _id;
    Event<uint16_t> _onSelect;
};

TEST_F(WidgetLibrary, APickTellsTheOwnerBeforeTheSelectionMoves) {
    std::string notes;
    const auto first = New<NotingItem>(&notes);
    const auto second = New<NotingItem>(&notes);
    const auto locked = New<NotingItem>(&notes);
    const auto picks = canvas->AddComponent<PickSys::PickSystem>();
    // Nothing is registered yet, so this must neither throw nor leave a note.
    picks->ForceItemSelect(5);

    picks->RegisterAll(
        {first, second}, [&notes](uint16_t id) { notes += " tap" + std::to_string(id); }, true);
    picks->RegisterItem(locked, true);
    picks->ForceItemSelect(1);
    picks->ForceItemSelect(2);

    // Registering the pair deselects 0 and 1, then picks 0: tap0 -0 +0. The locked item adds only
    // -2. Picking 1 gives tap1 -0 +1, with the owner told first, and asking for the locked 2 adds
    // nothing.
    EXPECT_EQ(notes, " -0 -1 tap0 -0 +0 -2 tap1 -0 +1");
    // Indices 0 to 2 are taken, so 3 is an error, unlike the locked 2, which is refused without
    // one.
    EXPECT_THROW(picks->ForceItemSelect(3), OutOfRangeError);
}

TEST_F(WidgetLibrary, APopupOpensClosesAndMayEndWithItsSceneMidway) {
    PlaceCanvas("[{name: Popup, rect: {}, components: {CanvasGroup: , ExternalAnimator: {canvasGroup: .}}}]");
    const auto animator = Named<Animation::ExternalAnimator>("Popup");
    // Alpha and scale together tell the two resting looks apart: 0 and 0.5 when hidden, 1 and 1
    // when shown.
    const auto look = [] {
        return std::pair(Named<Engine::CanvasGroup>("Popup")->Alpha(), Find("Popup").GetTransform().LocalScale().x);
    };

    EXPECT_TRUE(animator->PlayState(AnimStateKey::ForceShow).IsDone());
    EXPECT_EQ(look(), std::pair(0.0F, 0.5F));
    Await(animator->PlayState(AnimStateKey::Show));
    EXPECT_EQ(look(), std::pair(1.0F, 1.0F));
    Await(animator->PlayState(AnimStateKey::Hide));
    EXPECT_EQ(look(), std::pair(0.0F, 0.5F));

    // The later call has its way, so that a popup is never left half open.
    Await(WhenAll({animator->PlayState(AnimStateKey::Hide), animator->PlayState(AnimStateKey::Show)}));
    EXPECT_EQ(look(), std::pair(1.0F, 1.0F));

    const Task<> overlapping =
        WhenAll({animator->PlayState(AnimStateKey::Show), animator->PlayState(AnimStateKey::Hide)});
    // Both animations lose their target midway, yet the joined task has to finish and must not
    // throw.
    Find("Popup").Destroy();
    EXPECT_NO_THROW(Await(overlapping));
}

TEST_F(WidgetLibrary, RaysPlayedAgainAreHiddenOnlyByTheNewPlay) {
    PlaceCanvas(R"([{name: Rays, components: {UIRaysAnimator: {ray01: A, ray02: B, scaleTime: 0.1}}, children: [
        {name: A, rect: {}, components: {UIRays: {Tr: .}}}, {name: B, rect: {}, components: {UIRays: {Tr: .}}}]}])");
    const auto rays = Named<Fx::UIRaysAnimator>("Rays");
    EXPECT_FALSE(IsVisible("Rays"));

    const Task<> first = rays->PlayOnce(10);
    Step(8);
    const Task<> second = rays->PlayOnce(60);
    // The end of the first play must not hide the rays, because the second play has taken over by
    // then.
    Await(first);
    Step(20);
    EXPECT_TRUE(IsVisible("Rays"));
    EXPECT_EQ(Find("B").GetTransform().LocalScale().x, 1);

    Await(second);
    EXPECT_FALSE(IsVisible("Rays"));
}

TEST_F(WidgetLibrary, ADoubleClickCountsFromTheClickThatBeganTheSeries) {
    PlaceCanvas("[{name: Area, rect: {size: [100, 100]}, components: {Graphic: , DoubleClickDetector: }}]");
    std::vector<int> fired;
    int frame = 0;
    Named<ActionComponent::DoubleClickDetector>("Area")->DoubleClick.Add([&] { fired.push_back(frame); });

    for (; frame < 20; ++frame) {
        // The click at 0 starts the series, and 9 and 11 are close enough to it to fire. The one
        // at 18 is only 7 frames after the last but is measured from 0, so it is too late and
        // starts a new series.
        if (frame == 0 || frame == 9 || frame == 11 || frame == 18) {
            Tap("Area");
        } else {
            Step();
        }
    }
    EXPECT_EQ(fired, (std::vector{9, 11}));
}

TEST_F(WidgetLibrary, AHintIsClearedOnlyByItsOwnDelay) {
    PlaceCanvas("[{name: Hint, use: Widgets/HintLine}]");
    const auto hint = Named<UI::Mvvm::Common::Component::FishingHint>("Hint");

    const Task<> first = hint->DisplayHint("Fail!", true, 0.5F);
    hint->DisplayHint("Hold!", false, 0.25F);
    const Task<> second = hint->DisplayHint("Fail!", true, -1);
    // Repeating the text already on show is done at once and does not stretch its delay to 60.
    EXPECT_TRUE(hint->DisplayHint("Fail!", true, 60).IsDone());
    Await(first);
    // The first delay has run out, but the text now belongs to the later call and stays.
    EXPECT_EQ(TextOf("HintText"), "Fail!");
    Await(second);
    EXPECT_EQ(TextOf("HintText"), "");
    // The delay of -1 therefore ended at about 2 seconds, not at once.
    EXPECT_NEAR(Scheduler::Current().Now(), 2, 0.05);
}

TEST_F(WidgetLibrary, TheFadeProbeLogsItsEndWhenItsFadeEnds) {
    PlaceCanvas("[{name: Probe, rect: {}, components: {TextLabel: {text: Fade}, FadeTestWidget: {label: .}}}]");
    const auto probe = Named<UI::Mvvm::Common::FadeTestWidget>("Probe");
    // Counts over the whole test, so the end of a second fade is seen as a count of 2.
    const auto logged = [&](const char* line) { return std::ranges::count(log.Lines(), std::string(line)); };

    // A second of tween time takes 51 frames.
    probe->Test();
    EXPECT_EQ(logged("fade start"), 1);
    Step(50);
    EXPECT_EQ(logged("fade done"), 0);
    Step();
    EXPECT_EQ(logged("fade done"), 1);
    EXPECT_EQ(Named<Engine::TextLabel>("Probe")->GetColor().A, 1);

    // A cancelled fade ends in the next frame, and the next one runs its full time again.
    probe->Test();
    probe->Cancel();
    Step();
    EXPECT_EQ(logged("fade done"), 2);
    probe->Test();
    // Well short of the 51 frames of a full fade, so a third end would mean that the cancelled
    // fade had cut this one short.
    Step(10);
    EXPECT_EQ(logged("fade done"), 2);
}

}  // namespace
