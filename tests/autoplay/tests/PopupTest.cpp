/*
 * Brings up popups directly through the display's mediator, taps their buttons with the seat's
 * finger, and compares the player's data with what the screens show. The fixture first settles a
 * new game, so each test begins at the idle display. Several tests block the save folder midway,
 * to check that a failed save is logged while the game stays usable.
 */
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/ioc/SceneContext.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/mediators/HudMediator.h"
#include "game/progress/PlayerData.h"
#include "tests/autoplay/player/GameRun.h"
#include "tests/support/common/LogCapture.h"
#include "tests/support/common/TempFolder.h"

namespace Autoplay {
namespace {

using namespace Sight;
using Mediator::HudMedScope;

constexpr const char* SaveFolder = "LocalSaves/default/saves";
constexpr int Settled = 30;  // Frames: long enough for a popup to open or close.

/// The popups, the shop, the picker and the tutorial within the real game, idle at its first quest.
class PopupTest : public testing::Test {
protected:
    PopupTest() { run.player.Settle(); }

    template <class T>
    static std::shared_ptr<T> Resolve() {
        // The context is looked up on each call, so `Progress` still works after a scene switch
        // has replaced the scene.
        return Engine::World::Current().FindAll<Halvor::IOC::SceneContext>().back()->Context()->Resolve<T>();
    }

    static Service::PlayerData& Progress() { return *Resolve<Service::PlayerData>(); }
    static void Raise(HudMedScope key) { Resolve<Mediator::HudMediator>()->ExecByKey(key); }

    Widget Open(HudMedScope key, std::string_view screen) {
        Raise(key);
        run.seat.Wait(Settled);
        // Null if the screen is not up by then, which `Find` passes on as nothing found.
        return Screen(screen);
    }

    /// Taps in quick succession, and then lets things settle.
    void Tap(const Widget& widget, int times = 1) {
        // Taken once, before the first tap: the later taps land on the same spot even if the
        // widget has moved, shrunk or gone by then.
        const Engine::Vector2 point = CenterOf(widget);
        for (int tap = 0; tap < times; ++tap) run.seat.Tap(point);
        run.seat.Wait(Settled);
    }

    /// Puts a file where the saves' folder belongs.
    void BreakSaving() const {
        // The folder has to go first, since a file cannot take its name while it exists. With a
        // file there, nothing can be created below that path.
        std::filesystem::remove_all(data.Path() / SaveFolder);
        data.Write(SaveFolder, "");
    }

    void MendSaving() const { std::filesystem::remove(data.Path() / SaveFolder); }

    LogCapture log;
    // Declared before `run`, which takes its path, and so also destroyed after it.
    TempFolder data;
    GameRun run{data.Path(), 1, Extension::ABTestCategory::A};
};

TEST_F(PopupTest, ARewardIsPaidOnceAndTheChainGoesOnEvenWhenSavingFails) {
    for (const bool savingFails : {false, true}) {
        SCOPED_TRACE(savingFails);
        if (savingFails) BreakSaving();
        // Both are read before the claim, which moves `CurrQuest` on to the next quest.
        const auto quest = Progress().CurrQuest;
        const uint32_t paid = Progress().Money() + quest->Reward->Money;

        // The second tap follows two frames after the first, and must not pay the reward again.
        Tap(Find(Open(HudMedScope::QuestCompletePopup, "QuestCompletePopup"), "Claim"), 2);
        EXPECT_EQ(Progress().Money(), paid);
        EXPECT_FALSE(Screen("QuestCompletePopup"));

        Tap(Find(Screen("NewQuestPopup"), "Start"));
        EXPECT_EQ(Progress().QuestProgress().QuestName, Progress().CurrQuest->FileName);
        EXPECT_NE(Progress().CurrQuest, quest);
        EXPECT_TRUE(Reads(Screen("Hud"), Progress().CurrQuest->DisplayName));
        // Broken saving may change nothing but the log: money, quest and display are held to the
        // same checks in both rounds.
        EXPECT_EQ(log.TakeErrors().size(), savingFails ? 2U : 0U);
    }
    MendSaving();
}

TEST_F(PopupTest, AScreenReopenedWhileItClosesEndsUpWholeAndWorking) {
    for (const auto& [key, name] :
         {std::pair{HudMedScope::LureShop, "ShopView"}, {HudMedScope::Locations, "FishLocationView"}}) {
        for (const int framesIntoClosing : {0, 4, 8}) {
            SCOPED_TRACE(name + std::to_string(framesIntoClosing));
            // The seat's own tap, since the fixture's would wait 30 frames and let the closing
            // finish. The screen is raised again 1, 5 or 9 frames after the finger lifts.
            run.seat.Tap(CenterOf(Find(Open(key, name), "Close")));
            run.seat.Wait(framesIntoClosing);

            const Widget screen = Open(key, name);
            ASSERT_TRUE(screen);
            // A closing animation that outlived the reopening would show here as an alpha or a
            // scale other than 1.
            EXPECT_EQ(screen->GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
            EXPECT_EQ(screen->GetTransform().LocalScale().x, 1);
            Tap(Find(screen, "Close"), 2);
            EXPECT_FALSE(Screen(name));
        }
    }
}

TEST_F(PopupTest, TheShopNeverOverspendsAndShowsAPurchaseThatCouldNotBeSaved) {
    const uint32_t price =
        Engine::Resources::Load<Scriptable::Element::LureSO>("DataObjects/Elements/Lure/CrabJig")->CostPerPiece;
    // Enough for exactly two pieces: one bought while saving works, and one after it breaks.
    Progress().SetMoney(2 * price);
    const Widget card = Find(Open(HudMedScope::LureShop, "ShopView"), "Crab Jig");
    EXPECT_EQ(Buttons(card), std::vector{Find(card, "Buy")});

    Tap(Find(card, "Buy"));
    Tap(Find(card, "Use"));
    EXPECT_TRUE(Reads(card, "Using"));

    BreakSaving();
    Tap(Find(card, "Buy"), 3);
    // Three taps but one error: the first spends the last of the money and fails to save, and the
    // other two find nothing left to spend.
    EXPECT_EQ(log.TakeErrors().size(), 1U);
    EXPECT_EQ(Progress().Money(), 0U);
    EXPECT_TRUE(Reads(Find(card, "Count"), "2"));
    EXPECT_EQ(Buttons(card), std::vector{Find(card, "Use")});
    MendSaving();
}

TEST_F(PopupTest, AFullStockOfALureCannotBeAddedToAndTheShopSaysWhy) {
    const auto lure = Engine::Resources::Load<Scriptable::Element::LureSO>("DataObjects/Elements/Lure/CrabJig");
    Progress().SetMoney(Service::PlayerData::MostPieces * lure->CostPerPiece);
    std::optional<Task<bool>> bought;
    // Starts at 1, so it buys 254 pieces and leaves room for one. Only the last purchase's task is
    // kept and waited for.
    for (int piece = 1; piece < Service::PlayerData::MostPieces; ++piece) bought = Progress().BuyLure(lure);
    while (!bought->IsDone()) run.seat.Wait(1);
    // Money for ten, so that a refusal can only be due to the full stock.
    Progress().SetMoney(10 * lure->CostPerPiece);
    const Widget card = Find(Open(HudMedScope::LureShop, "ShopView"), "Crab Jig");
    ASSERT_TRUE(Reads(Find(card, "Count"), "254"));

    // Two taps within a frame: the second comes before the first purchase has been saved and shown.
    const Engine::Vector2 buy = CenterOf(Find(card, "Buy"));
    // Goes to the pointers directly, because `Seat::Tap` would run a frame after each press.
    for (int tap = 0; tap < 2; ++tap) {
        run.host.Pointers().Press(0, buy);
        run.host.Pointers().Release(0, buy);
    }
    run.seat.Wait(Settled);
    EXPECT_TRUE(Reads(Find(card, "Count"), "255"));
    // One of the two taps bought: 10 - 1 = 9 prices are left.
    EXPECT_EQ(Progress().Money(), 9 * lure->CostPerPiece);
    EXPECT_EQ(Buttons(card), std::vector{Find(card, "Use")});
    EXPECT_THAT(log.Lines(), testing::Contains("No room for more Crab Jig: 255 pieces is the most"));
    EXPECT_THAT(log.Lines(), testing::Not(testing::Contains("Not enough money")));
}

TEST_F(PopupTest, ALocationOpensAtItsThresholdAndAFailedPickBringsTheDisplayBack) {
    const uint32_t threshold = Progress().TargetLocation->ExpToUnlock;
    // One point short, so the picker must offer nothing but its way out.
    Progress().SetExperience(threshold - 1);
    const Widget picker = Open(HudMedScope::Locations, "FishLocationView");
    ASSERT_EQ(Buttons(picker), std::vector{Find(picker, "Close")});

    Progress().SetExperience(threshold);
    Tap(Find(picker, "Close"));
    // Nothing here raises this popup: it has to come up by itself once the threshold is met.
    Tap(Find(Screen("NewLocationPopup"), "Choose"), 2);

    BreakSaving();
    // `picker` still refers to the screen opened at the start, which relies on the picker coming
    // back as the same object.
    run.seat.Tap(CenterOf(Find(picker, "Go")));
    run.seat.Wait(Settled);
    EXPECT_EQ(log.TakeErrors().size(), 1U);
    EXPECT_EQ(Progress().FishingLocationName(), "MediterraneanSea");
    EXPECT_FALSE(Screen("NewLocationPopup"));

    MendSaving();
    // Finding the map button at all shows that the display is back after the failed pick.
    Tap(Find(Screen("Hud"), "MapButton"));
    Tap(Find(picker, "Go"), 3);
    // Carries the game through the scene switch, so that `Progress` reads the new scene.
    run.player.Settle();
    EXPECT_EQ(Progress().FishingLocationName(), "Hawaii");
}

TEST_F(PopupTest, TheFingerPointsAtTheHelpUntilItHasBeenRead) {
    const Widget tutorial = Open(HudMedScope::Hud, "StickyFishingTutorialScreen");
    ASSERT_TRUE(Find(tutorial, "Finger"));
    const Engine::Vector2 before = CenterOf(Find(tutorial, "Finger"));
    run.seat.Wait(5);
    // The finger is animated, so five frames must have moved it.
    EXPECT_NE(CenterOf(Find(tutorial, "Finger")), before);

    Tap(Find(tutorial, "HelpButton"));
    EXPECT_TRUE(Progress().WasTutorialEverShown());
    // The buttons are still there, but the open help covers them, and `Buttons` leaves covered
    // ones out.
    EXPECT_TRUE(Buttons(Screen("Hud")).empty());

    Open(HudMedScope::Hud, "StickyFishingTutorialScreen");
    for (const char* gone : {"Page", "Finger", "Dimming"}) EXPECT_FALSE(Find(tutorial, gone)) << gone;
}

}  // namespace
}  // namespace Autoplay
