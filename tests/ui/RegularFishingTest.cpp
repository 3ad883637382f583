/*
 * Plays the regular fishing view through one shared cycle and checks what that cycle raises in
 * return. The test drives the cycle with turns and the view with pointer presses, and the turns
 * under watch add a letter to raised: H for hooking, C for a catch, R for a release. A bite has to
 * start before the press that hooks it, and letting go then decides between C and R.
 */
#include <string>

#include "engine/ui/PointerRouter.h"
#include "tests/ui/ScreenTest.h"
#include "ui/Mvvm/FishBaiting/FishBaitingView.h"
#include "ui/Mvvm/FishingProcess/RegularView/RegularFishingProcessView.h"

namespace {

using Mediator::FishingActionTurn;
using UI::Mvvm::FishBaiting::FishBaitingView;
using UI::Mvvm::FishingProcess::IFishingProcessView;
using UI::Mvvm::FishingProcess::RegularView::RegularFishingProcessView;

class RegularFishing : public ScreenTest {
protected:
    RegularFishing() {
        AddFactory<RegularFishingProcessView>({cycle});
        Await(provider->OpenInBackground<IFishingProcessView>(New<RegularFishingProcessView::Data>()));
        cycle->Add(FishingActionTurn::HookUp, [this] { raised += "H"; });
        cycle->Add(FishingActionTurn::Catch, [this] { raised += "C"; });
        cycle->Add(FishingActionTurn::Release, [this] { raised += "R"; });
    }

    void Hook() {
        cycle->ExecByKey(FishingActionTurn::FishStartBites);
        host->Pointers().Press(0, {10, 10});
    }

    void LetGo() { host->Pointers().Release(0, {10, 10}); }

    // x and z are the left and right edges, and a marker exactly on an edge counts as outside.
    static bool MarkerLooksInside() {
        const float x = PointOn(Find("Marker")).x;
        return x > PixelsOf("ZonePicture").x && x < PixelsOf("ZonePicture").z;
    }

    std::shared_ptr<Mediator::FishingCycleMediator> cycle = New<Mediator::FishingCycleMediator>();
    std::string raised;
};

TEST_F(RegularFishing, WhatLooksLikeAHitIsAHitAtAnyWindowSize) {
    int hits = 0;
    for (const float width : {360.0F, 1080.0F, 2160.0F}) {
        Engine::Application::Current().ScreenSize = {width, width * 16 / 9};
        for (int attempt = 0; attempt < 25; ++attempt) {
            raised.clear();
            Hook();
            // Letting go 15 to 39 frames after the press catches the marker at different places.
            Step(15 + attempt);
            EXPECT_GT(PixelsOf("ZonePicture").x, PixelsOf("Track").x);
            EXPECT_LT(PixelsOf("ZonePicture").z, PixelsOf("Track").z);
            // Read before letting go, because the verdict has to match what the player saw at that
            // moment.
            const bool looksInside = MarkerLooksInside();
            hits += looksInside ? 1 : 0;
            LetGo();
            ASSERT_EQ(raised, looksInside ? "HC" : "HR") << width << " pixels wide, attempt " << attempt;
            ASSERT_TRUE(StepUntil([] { return !IsVisible("RegularFishingProcessView"); }));
        }
    }
    // Of the 75 attempts 6 to 49 must hit, or one of the two outcomes would hardly have been
    // tried.
    EXPECT_GT(hits, 5);
    EXPECT_LT(hits, 50);
}

TEST_F(RegularFishing, ALossKeepsEveryTapFromTheScreensBehindForThreeSeconds) {
    Hook();
    EXPECT_FALSE(IsVisible("BiteAlert"));
    Step(15);
    // Letting go outside the zone makes this round a sure loss.
    ASSERT_TRUE(StepUntil([] { return !MarkerLooksInside(); }));
    LetGo();

    Step(170);
    Tap({10, 10});
    EXPECT_EQ(raised, "HR");
    EXPECT_EQ(TextOf("HintText"), "Fail!");
    // Something still takes the pointer here 170 frames after the loss, and 15 frames later
    // nothing does.
    EXPECT_TRUE(Engine::PointerRouter::TargetAt({10, 10}));
    Step(15);
    EXPECT_FALSE(Engine::PointerRouter::TargetAt({10, 10}));
}

TEST_F(RegularFishing, BitesAndWaitsTakeTurnsAndOnlyABiteCanBeHooked) {
    AddFactory<FishBaitingView>({cycle});
    Await(provider->OpenInBackground<FishBaitingView>(New<FishBaitingView::Data>()));
    cycle->ExecByKey(FishingActionTurn::Cast);

    for (int bite = 0; bite < 2; ++bite) {
        Step(130);
        EXPECT_EQ(TextOf("HintText"), "");
        // No bite is on, so the tap earns a hint and no H.
        Tap({10, 10});
        EXPECT_EQ(TextOf("HintText"), "Wait for Baiting!");

        cycle->ExecByKey(FishingActionTurn::FishStartBites);
        EXPECT_TRUE(IsVisible("BiteAlert"));
        EXPECT_FALSE(IsVisible("FishBaitingView"));
        cycle->ExecByKey(FishingActionTurn::FishStopBites);
        EXPECT_FALSE(IsVisible("BiteAlert"));
    }
    EXPECT_EQ(raised, "");
}

TEST_F(RegularFishing, TheSceneMayEndInTheMiddleOfASweep) {
    Hook();
    Step(3);
    canvas->Destroy();
    Step(400);
    LetGo();
    cycle->ExecByKey(FishingActionTurn::FishStartBites);
    // With the canvas gone, neither letting go nor a new bite may add a letter.
    EXPECT_EQ(raised, "H");
}

}  // namespace
