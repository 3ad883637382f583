/*
 * Plays the fishing screens with pointer input on an instantiated canvas, over the services of the
 * base fixture. The constructor opens the display and the fight view and then subscribes to both
 * mediators, whose events append words to `raised`; tests compare that string to see what
 * happened, in what order and how often. A fight begins with `StartFight`, which leaves the
 * pointer down, and goes on with `Pull`, which moves it.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/ui/PointerRouter.h"
#include "game/settings/StickyFishingConfig.h"
#include "tests/game/cycle/FishingTest.h"
#include "ui/Mvvm/Common/CommonViewProvider.h"
#include "ui/Mvvm/FishingProcess/StickyView/StepDamageCalculator.h"
#include "ui/Mvvm/FishingProcess/StickyView/StickyFishingProcessView.h"
#include "ui/Mvvm/Hud/Hud.h"
#include "ui/UiTypes.h"

namespace {

using namespace UI::Mvvm;
using namespace FishingProcess::StickyView;
using Engine::Vector2;
using Mediator::HudMedScope;

// Also the centre of the stick in a fight, from which `Pull` measures.
constexpr Vector2 OpenWater{270, 400};

/// The heads-up display and the joystick fight, over the real rod, fish and progress.
class AttemptScreens : public FishingTest {
protected:
    AttemptScreens() {
        RegisterUiTypes();
        Open(MiniGame::Sticky);
        canvas = Instantiate("Widgets/MainCanvas");
        config = Engine::Resources::Load<Data::Config::StickyFishingConfig>("Config/StickyFishing");
        cone = New<StepDamageCalculator>(config);

        // Looks for the root of the canvas, so the canvas has to be instantiated first.
        const auto provider = New<Common::CommonViewProvider>(Find<Common::CanvasViewRoot>());
        provider->AddFactory(New<HUD::Hud::Factory>(HUD::HudServices{player, hud}));
        provider->AddFactory(New<StickyFishingProcessView::Factory>(
            StickyFishingServices{Find<Engine::Camera>(), mediator, rod, cone, config, fish, joystick, player}));
        Await(provider->OpenInBackground<HUD::Hud>());
        Await(provider->OpenInBackground<FishingProcess::IFishingProcessView>(New<StickyFishingData>()));

        // Each word has a leading space, so a cast and then a catch read " cast catch".
        mediator->Add(Turn::RequestCast, [this] { raised += " cast"; });
        mediator->Add(Turn::Catch, [this] { raised += " catch"; });
        mediator->Add(Turn::Release, [this] { raised += " loss"; });
        hud->Add(HudMedScope::NewQuestPopup, [this] { raised += " quest"; });
        hud->Add(HudMedScope::CastResultPopup, [this] { raised += " result"; });
        hud->Add(HudMedScope::NewLocationDiscoveredPopup, [this] { raised += " location"; });
    }

    void Tap() {
        host->Pointers().Press(0, OpenWater);
        host->Pointers().Release(0, OpenWater);
    }

    /// Asks for the display and taps the water in that very frame.
    void ShowAndTap() {
        hud->ExecByKey(HudMedScope::Hud);
        Tap();
        Step(10);
    }

    void AcceptQuest() { Await(player->AcceptQuest(Await(player->GetNextQuest()))); }

    /// Leaves the pointer down on the centre of the stick.
    void StartFight() {
        AcceptQuest();
        ShowAndTap();
        StepUntilTurn(Turn::FishStartBites);
        Tap();
        Step();
        // Not released here; a test that goes on to tap has to release it first.
        host->Pointers().Press(0, OpenWater);
    }

    /// Pulls along the fish's heading, or for 0 not at all, until that time is up or the fight is over.
    void Pull(float strength, float seconds) {
        // Sixty frames make a second, so 0.3 seconds are 18 frames. The loop runs only while
        // `raised` is exactly " cast", so this works for the first cast of a test, with no popup
        // before it.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && raised == " cast"; ++frame) {
            // The pointer lands 300 times the heading vector from the centre at strength 1, and on
            // the centre itself at 0.
            host->Pointers().Move(
                0, OpenWater + Find<StickyFishingProcessView>()->ScreenFishDirection() * strength * 300.0F);
            Step();
        }
    }

    float TimeAllowedAstray() const {
        float seconds = 0;
        // Stage 0 is left out: with three stages, the times of 1 and 2 are added.
        for (uint8_t stage = 1; stage < config->GetTensionStagesCount(0); ++stage) {
            seconds += config->GetTensionStage(stage, 0).TransitionTime;
        }
        return seconds;
    }

    Ref<Engine::SceneObject> canvas;
    std::shared_ptr<Data::Config::StickyFishingConfig> config;
    std::shared_ptr<StepDamageCalculator> cone;
    std::shared_ptr<Mediator::HudMediator> hud = New<Mediator::HudMediator>();
    std::string raised;
};

TEST_F(AttemptScreens, NoCastStartsWithoutAnUnpaidQuestOrDuringAnAttempt) {
    ShowAndTap();
    EXPECT_EQ(raised, " quest");

    AcceptQuest();
    // A completed quest counts like none, so the next tap asks for a new one.
    Await(player->CompleteQuest({}));
    ShowAndTap();
    EXPECT_EQ(raised, " quest quest");

    AcceptQuest();
    ShowAndTap();
    // The attempt from the first cast is still running, so this one adds nothing.
    ShowAndTap();
    EXPECT_EQ(raised, " quest quest cast");
}

TEST_F(AttemptScreens, ANewLocationIsAnnouncedFromExactlyItsPriceAndOnlyOnce) {
    AcceptQuest();
    // First one point short of the price, then exactly at it. The announcement may come only once,
    // and it takes the place of the cast.
    player->SetExperience(player->TargetLocation->ExpToUnlock - 1);
    hud->ExecByKey(HudMedScope::Hud);
    player->SetExperience(player->TargetLocation->ExpToUnlock);
    ShowAndTap();
    EXPECT_EQ(raised, " location");

    Await(player->DiscoverNewLocation(player->TargetLocation->FileName));
    ShowAndTap();
    EXPECT_EQ(raised, " location cast");
}

TEST_F(AttemptScreens, ACastWhoseSaveFailsBringsTheDisplayBack) {
    AcceptQuest();
    // A file in the place of the folder of saves.
    const std::filesystem::path folder = Engine::Application::Current().DataFolder / "LocalSaves";
    std::filesystem::remove_all(folder);
    // With a plain file by that name no folder of saves can be made, so writing the save fails.
    std::ofstream(folder).put('x');
    ShowAndTap();
    EXPECT_EQ(raised, "");
    // Takes the expected errors; left in `log`, they would fail the test.
    EXPECT_FALSE(log.TakeErrors().empty());

    std::filesystem::remove(folder);
    // The display is not asked for here: the cast shows that it came back by itself.
    Tap();
    Step(10);
    EXPECT_EQ(raised, " cast");
}

TEST_F(AttemptScreens, FollowingTheFishLandsItAndEachReturnRestoresTheLine) {
    StartFight();
    for (int slip = 0; slip < 2; ++slip) {
        // Stops 0.3 seconds short of the loss, then follows the fish for as long. Without a reset
        // on the return, the second slip would go on from where the first ended and could pass the
        // limit.
        Pull(0, TimeAllowedAstray() - 0.3F);
        Pull(1, 0.3F);
    }
    EXPECT_EQ(raised, " cast");
    EXPECT_NEAR(glm::length(joystick->Direction()), 1, 1e-4);

    // At most 3600 frames; `Pull` stops as soon as the catch is raised.
    Pull(1, 60);
    StepUntil([this] { return raised.ends_with("result"); });
    EXPECT_EQ(raised, " cast catch result");
}

TEST_F(AttemptScreens, AStickAtRestLosesTheFishAndNoCastStartsUntilTheHintHasGone) {
    StartFight();
    Pull(0, TimeAllowedAstray() + 0.1F);
    // Lifts the pointer that `StartFight` left down, so that the taps below start afresh.
    host->Pointers().Release(0, OpenWater);
    // 160 frames are about 2.7 seconds, after which the hint still holds casts back, so the next
    // tap must do nothing. The 30 frames after that tap are enough for the hint to go.
    Step(160);
    Tap();
    Step(30);
    EXPECT_EQ(raised, " cast loss");

    Tap();
    Step(10);
    EXPECT_EQ(raised, " cast loss cast");
}

TEST_F(AttemptScreens, AFightThatEndsWithItsSceneIsNotBookedAsALoss) {
    StartFight();
    Pull(0, 1);
    canvas->Destroy();
    // Ten seconds in which a late loss would show, had the fight outlived its canvas.
    Step(600);
    EXPECT_EQ(raised, " cast");
    EXPECT_TRUE(reporter->Attempts.empty());
}

TEST_F(AttemptScreens, TheConeOpensByHalfItsAngleToEitherSide) {
    const auto pullAt = [](float degrees) {
        // The vectors compared differ in length, 3 and 40, so only the angle between them may
        // count.
        return 40.0F * Vector2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    };
    // A threshold of 90 would give 45 to each side: 44 is inside and 46 outside.
    const float half = config->ThresholdAngle() / 2;
    for (const float side : {-1.0F, 1.0F}) {
        EXPECT_TRUE(cone->IsInArea({3, 0}, pullAt(side * (half - 1))));
        EXPECT_FALSE(cone->IsInArea({3, 0}, pullAt(side * (half + 1))));
    }
    // A vector of no length has no direction, so it is outside in either position.
    EXPECT_FALSE(cone->IsInArea({3, 0}, {0, 0}));
    EXPECT_FALSE(cone->IsInArea({0, 0}, {3, 0}));
}

}  // namespace
