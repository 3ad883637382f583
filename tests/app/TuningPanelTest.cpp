/*
 * Works the tuning screen in a running location scene, by drags and taps, and checks what its
 * edits do to the live settings, the save file and the player. An edit changes the settings at
 * once; Apply saves them and closes the panel. A second fixture measures whether the button that
 * opens the screen lies over other controls. Both write the remote flag before the launch, since
 * the screen is not offered without it.
 */
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "game/mediators/HudMediator.h"
#include "tests/app/LaunchTest.h"

namespace {

using UI::Lib::Containers::ItemContainer;

class TuningPanelTest : public LaunchTest {
protected:
    void SetUp() override {
        dataFolder.Write("remote-config.json", R"({"RuntimeDebugUI": true})");
        LaunchAndOpen();
    }

    // Also serves as the restart: the old run exits first, and the new one finds its files and the
    // flag in the same data folder.
    void LaunchAndOpen() {
        Launch();
        ASSERT_TRUE(EnterLocation());
        Step(30);
        Tap("TuningButton");
        ASSERT_TRUE(IsOpen());
    }

    static Engine::SceneObject& Row(int index) { return (*Named<ItemContainer>("Rows"))[index]->GetSceneObject(); }

    /// Drags a row's knob to a fraction of its track.
    void Slide(int row, float fraction) {
        // Rests on the order of the children: the row's last child holds the track as its first,
        // and the track's last child is the knob. A fraction above 1 ends beyond the track and
        // gives the maximum.
        const Engine::SceneObject& track = *Row(row).Children().back()->Children().front();
        Drag(PointOn(*track.Children().back()), PointOn(track, {fraction, 0.5F}));
    }

    void Apply() {
        Tap("Apply");
        ASSERT_TRUE(StepUntil([] { return !IsOpen(); }, 60));
    }

    static bool IsOpen() { return Find("Rows").ActiveInHierarchy(); }
    // Fetched anew at each call, because a save replaces the records and a kept reference would
    // not follow.
    static const Data::Config::RuntimeConfig& Settings() { return *Resolve<Service::RuntimeConfigService>()->Data; }

    bool HasSave() const {
        for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
            if (file.path().stem() == "PlayerSaveData") return true;
        }
        return false;
    }
};

TEST_F(TuningPanelTest, AnEditActsAtOnceAndAnAppliedRodSettingOutlivesARestart) {
    Slide(5, 0.3F);  // 3.7 points.
    // The count is a whole number, so the fraction is dropped rather than rounded.
    EXPECT_EQ(Settings().Fish->DirectionPointCount, 3);
    Tap("ThirdTab");
    Slide(0, 0.5F);
    // The slider runs from 0.1 to 5, so its middle is 0.1 + 0.5 * 4.9 = 2.55.
    EXPECT_NEAR(Settings().Rod->IdleSlope, 2.55F, 0.001F);
    Apply();

    // The save has replaced the records, and the rows must follow.
    Tap("TuningButton");
    Slide(0, 1.1F);
    EXPECT_EQ(Settings().Rod->IdleSlope, 5);

    // The 5 was never applied, so the restart must bring back 2.55.
    LaunchAndOpen();
    EXPECT_NEAR(Settings().Rod->IdleSlope, 2.55F, 0.001F);
    Tap("ThirdTab");
    EXPECT_EQ(Named<ItemContainer>("Rows")->Count(), 3);
    EXPECT_NEAR(Row(0).GetComponent<Engine::Slider>()->Value(), 2.55F, 0.001F);
}

TEST_F(TuningPanelTest, ProgressIsDeletedOnlyWhileTheSwitchShowsOn) {
    Tap("SecondTab");
    Tap(PointOn(Row(0)));
    // Choosing the tab again has to undo the switch: the same single tap on it deletes the save
    // further down, while here the save survives.
    Tap("SecondTab");
    Slide(2, 1.1F);
    Apply();
    EXPECT_TRUE(HasSave());
    EXPECT_EQ(Player()->Money(), 250U);

    Tap("TuningButton");
    Tap(PointOn(Row(0)));
    Apply();
    EXPECT_FALSE(HasSave());
    // The switch works once: still on, it would delete the progress again at the next Apply.
    EXPECT_FALSE(Settings().Player->ClearPlayerData);
}

TEST_F(TuningPanelTest, APanelClosedDuringItsSaveStaysClosedAndAnExitThenIsClean) {
    const auto tapWithinFrame = [this](const char* name) {
        host->Pointers().Press(0, PointOn(Find(name)));
        host->Pointers().Release(0, PointOn(Find(name)));
    };
    // No step comes between these taps, so the second arrives before the save has finished, and
    // the end of the save must not open the panel again.
    tapWithinFrame("Apply");
    tapWithinFrame("TuningButton");
    Step(60);
    EXPECT_FALSE(IsOpen());

    Tap("TuningButton");
    tapWithinFrame("Apply");
    host.reset();
}

class TuningButtonTest : public LaunchTest {
protected:
    TuningButtonTest() { dataFolder.Write("remote-config.json", R"({"RuntimeDebugUI": true})"); }

    /// The enabled controls that the tuning button lies over, by name.
    static std::vector<std::string> CoveredControls() {
        const Engine::SceneObject& button = Find("TuningButton");
        const Engine::Rect covering = button.GetComponent<Engine::RectTransform>()->ScreenRect();
        std::vector<std::string> covered;
        for (const Ref<Engine::Selectable>& control : Engine::World::Current().FindAll<Engine::Selectable>()) {
            const Engine::SceneObject& object = control->GetSceneObject();
            if (&object == &button || !control->IsRunning() || !control->Interactable()) continue;
            const Engine::Rect rect = object.GetComponent<Engine::RectTransform>()->ScreenRect();
            // Strict comparisons let edges touch: a button ending at x = 60 does not cover a
            // control that starts there.
            const bool overlaps = rect.Min.x < covering.Max.x && covering.Min.x < rect.Max.x &&
                                  rect.Min.y < covering.Max.y && covering.Min.y < rect.Max.y;
            if (overlaps) covered.push_back(object.Name);
        }
        return covered;
    }
};

// The tuning screen lies over every other, so its button must find room beside the controls of the heads-up display
// (with the help button of category A), of the open panel, of the shop and of the picker, on any shape of window.
TEST_F(TuningButtonTest, CoversNoControlOfTheDisplayThePanelTheShopOrThePickerInEitherCategory) {
    const Engine::Vector2 sizes[] = {{540, 960}, {540, 1200}, {600, 800}, {960, 540}};
    for (const auto category : {Extension::ABTestCategory::A, Extension::ABTestCategory::B}) {
        SCOPED_TRACE(ToText(category));
        Launch({.Category = category});
        ASSERT_TRUE(EnterLocation());
        Step(30);
        Tap("Start");
        Step(30);
        if (category == Extension::ABTestCategory::A) {
            // Without this, the check could pass for category A just because the help button was
            // absent.
            ASSERT_TRUE(Find("HelpButton").ActiveInHierarchy());
        }

        const auto expectClear = [&](const char* state) {
            for (const Engine::Vector2 size : sizes) {
                Engine::Application::Current().ScreenSize = size;
                EXPECT_THAT(CoveredControls(), testing::IsEmpty()) << state << " at " << size.x << "x" << size.y;
            }
            Engine::Application::Current().ScreenSize = {540, 960};
        };
        expectClear("the display");
        Tap("TuningButton");
        ASSERT_TRUE(Find("Rows").ActiveInHierarchy());
        expectClear("the open panel");
        Tap("TuningButton");
        // Each is checked whole, whether or not the other lies over it.
        for (const auto& [key, screen] : {std::pair{Mediator::HudMedScope::LureShop, "ShopView"},
                                          {Mediator::HudMedScope::Locations, "FishLocationView"}}) {
            Resolve<Mediator::HudMediator>()->ExecByKey(key);
            Step(30);
            ASSERT_TRUE(Find(screen).ActiveInHierarchy()) << screen;
        }
        expectClear("the shop and the picker");
    }
}

}  // namespace
