/*
 * Starts the game repeatedly over one data folder and checks what survives, what is freed and what
 * ends the run. Between launches a test may change saved files or lay other assets over the
 * shipped ones, then judges the next run by the player's data, the scenes, the exit status and the
 * log. Each `Launch` first takes the previous run through its exit. A failing start shows in
 * `EnterLocation`, which gives up once an exit status is set.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "app/Launcher.h"
#include "app/analytics/AnalyticsDaemon.h"
#include "app/boot/GameSceneContext.h"
#include "app/boot/GameScreens.h"
#include "app/developer/ProbabilityTestsReceiver.h"
#include "app/developer/TestAnalytics.h"
#include "core/extensions/game/TimeUtil.h"
#include "game/progress/PlayerData.h"
#include "tests/app/LaunchTest.h"
#include "ui/Mvvm/Boot/BootView.h"

namespace {

using App::Boot::Hud;
using Engine::World;
using Extension::ABTestCategory;
using Service::PlayerData;
using testing::Contains;
using testing::HasSubstr;
using UI::Mvvm::App::Boot::BootView;

using StartTest = LaunchTest;

TEST_F(StartTest, ProgressOutlivesARestartButNotANewVersion) {
    Launch();
    ASSERT_TRUE(EnterLocation());
    Player()->SetMoney(321);
    Await(Player()->ApplyFishingLocation("Hawaii"));

    Launch({.Category = ABTestCategory::A});
    ASSERT_TRUE(EnterLocation());
    EXPECT_EQ(World::Current().ActiveScene().Name(), "Hawaii");
    EXPECT_FALSE(World::Current().FindScene("BootScene"));
    EXPECT_EQ(Player()->Money(), 321U);

    // A version other than the recorded one discards the progress, so the player is back at the
    // first location with no money.
    extraAssets.Write("AppSemanticVersion.yaml", "{asset: AppSemanticVersion, semVer: 99.0.0}");
    Launch();
    ASSERT_TRUE(EnterLocation());
    EXPECT_EQ(World::Current().ActiveScene().Name(), "MediterraneanSea");
    EXPECT_EQ(Player()->Money(), 0U);
}

TEST_F(StartTest, AnInstallRecordThatTheDiskFailedToReadWipesNothingAndADamagedOneWipesAll) {
    const std::filesystem::path record = dataFolder.Path() / "LocalSaves/default/saves/InstallConfig";
    // A folder in the record's place opens, but cannot be read, even by root; bytes that are read but mean nothing say
    // no more of the build than a missing record.
    for (const bool unreadable : {true, false}) {
        Launch();
        ASSERT_TRUE(EnterLocation());
        Player()->SetMoney(321);
        Await(Player()->ApplyFishingLocation("Hawaii"));

        // Clears the path first, since a folder cannot be created where the file of the run still
        // stands.
        std::filesystem::remove(record);
        if (unreadable) {
            std::filesystem::create_directory(record);
        } else {
            dataFolder.Write("LocalSaves/default/saves/InstallConfig", "\x01");
        }
        const auto notWiped = [this] {
            return std::ranges::count(log.Lines(), "The install record could not be read, so no save is wiped.");
        };
        // The log keeps the lines of earlier launches in this test, so only the difference belongs
        // to the coming one.
        const auto before = notWiped();
        Launch();
        ASSERT_TRUE(EnterLocation());
        // A read that failed says nothing about the version, so the 321 stays; content that cannot
        // be decoded counts as no record, and the player starts again from 0.
        EXPECT_EQ(Player()->Money(), unreadable ? 321U : 0U) << unreadable;
        EXPECT_EQ(notWiped() - before, unreadable ? 1 : 0);
        // A file that could not be read refuses all writes, so the folder must still be there
        // after the start.
        EXPECT_EQ(std::filesystem::is_directory(record), unreadable);
        std::filesystem::remove(record);
    }
}

TEST_F(StartTest, ASwitchFreesTheOldScenesServicesAndKeepsTheDaemon) {
    Launch();
    ASSERT_TRUE(EnterLocation());
    const auto daemon = World::Current().Find<App::Analytics::AnalyticsDaemon>();
    // A weak pointer, as a shared one would itself keep the old player alive and spoil the check
    // for its release.
    const std::weak_ptr<PlayerData> oldPlayer = Player();
    const Ref<Hud> oldHud = World::Current().Find<Hud>();

    Await(Player()->ApplyFishingLocation("Hawaii"));
    // The second request comes during the switch, and is ignored.
    for (int request = 0; request < 2; ++request) {
        Resolve<Mediator::SwitchSceneMediator>()->ExecByKey(Mediator::SceneMediationKey::SceneLoad);
    }
    // Waits for the old display to go first; otherwise the next wait would find it and end at
    // once.
    ASSERT_TRUE(StepUntil([&] { return !oldHud; }));
    ASSERT_TRUE(StepUntilShown<Hud>());
    // Leaves time for a second switch to show itself, if the ignored request had started one.
    Step(120);

    EXPECT_THAT(log.Lines(), Contains("Before context dispose. MediterraneanSea"));
    EXPECT_TRUE(oldPlayer.expired());
    EXPECT_EQ(World::Current().FindAll<Hud>().size(), 1U);
    EXPECT_THAT(World::Current().FindAll<App::Analytics::AnalyticsDaemon>(), testing::ElementsAre(daemon));
}

TEST_F(StartTest, TheGameStartsWithoutANetworkAndWithoutAWritableDisk) {
    dataFolder.Write("LocalSaves", "A file stands where the folder should be.");
    Launch({.Offline = true});
    EXPECT_TRUE(EnterLocation());
    // Ends the run before the log is read, so that errors from the exit count too.
    host.reset();
    EXPECT_FALSE(log.TakeErrors().empty());
}

TEST_F(StartTest, OnlyTheRemoteFlagOffersTheTuningScreen) {
    for (const bool flag : {false, true}) {
        dataFolder.Write("remote-config.json", flag ? R"({"RuntimeDebugUI": true})" : "{}");
        Launch();
        ASSERT_TRUE(EnterLocation());
        EXPECT_EQ(static_cast<bool>(World::Current().Find<App::Boot::RuntimeSettingsView>()), flag);
    }
}

TEST_F(StartTest, ABadAssetIsNamedAndEndsTheRunWithAFailure) {
    const std::string unclosed = "{unclosed: [";
    const struct {
        std::string file, text, named;
    } cases[] = {{"Config/FishConfig.yaml", unclosed, "Config/FishConfig.yaml"},
                 {"Screens/BootView.yaml", unclosed, "Screens/BootView.yaml"},
                 {"Stages/Tackle.yaml", unclosed, "Stages/Tackle.yaml"},
                 {"DataObjects/Elements/Lure/MoonJig.yaml", unclosed, "DataObjects/Elements/Lure/MoonJig.yaml"},
                 {"Screens/ShopView.yaml", unclosed, "Screens/ShopView.yaml"},
                 // Well formed, but not a screen.
                 {"Screens/Hud.yaml", "{asset: AppSemanticVersion, semVer: 1.0.0}", "Hud.yaml"}};
    for (const auto& [file, text, named] : cases) {
        SCOPED_TRACE(file);
        extraAssets.Write(file, text);
        // Empty options are not the default argument: that one picks category B, which is left out
        // here.
        Launch({});
        EXPECT_FALSE(EnterLocation());
        EXPECT_EQ(ExitStatus(), 1);
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(named)));
        // Otherwise the next case would fail on this file instead of its own.
        std::filesystem::remove(extraAssets.Path() / file);
    }
}

TEST_F(StartTest, AMissingProjectContextIsNamedWhetherTheStartOrTheBootSceneLooksForIt) {
    // An asset of another kind at its path leaves the game without a project context, as no file would.
    extraAssets.Write("ProjectContext.yaml", "asset: MixerGroup");
    // With the category given, the start itself needs the context and `Launch` throws. Without it,
    // the boot scene is the first to look, and the run ends with status 1.
    EXPECT_THAT([this] { Launch({.Category = ABTestCategory::A}); },
                testing::ThrowsMessage<InvalidOperationError>(HasSubstr("ProjectContext.yaml")));
    Launch({});
    EXPECT_FALSE(EnterLocation());
    EXPECT_EQ(ExitStatus(), 1);
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("ProjectContext.yaml")));
}

// Each exit comes from the next `Launch`, and the last one from the fixture's destructor. The
// first loop leaves at every frame from 0 to 29; the second leaves at every third frame, 0 to 57,
// after the tap that enters a location.
TEST_F(StartTest, AnExitAtAnyFrameOfTheStartLogsNoError) {
    for (int frames = 0; frames < 30; ++frames) {
        Launch();
        Step(frames);
    }
    for (int frames = 0; frames < 60; frames += 3) {
        Launch();
        ASSERT_TRUE(StepUntilShown<BootView>());
        Step(2);
        Tap(Engine::Vector2{270, 480});
        Step(frames);
    }
}

TEST_F(StartTest, EveryFirstSceneStartsWithoutAnError) {
    for (const std::string& scene : App::Launcher::SceneNames()) {
        Launch({.Scene = scene});
        Step(90);
        EXPECT_FALSE(ExitStatus()) << scene;
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty()) << scene;
    }
}

TEST(Launcher, TheReadmesSceneOptionNamesEveryFirstScene) {
    std::ifstream readme(std::filesystem::path(NUBREL_SOURCE_ASSETS).parent_path() / "README.md");
    std::string row;
    while (std::getline(readme, row) && !row.starts_with("| `--scene NAME` |")) {
    }
    // The backticks keep a name from matching inside a longer one.
    for (const std::string& scene : App::Launcher::SceneNames()) EXPECT_THAT(row, HasSubstr("`" + scene + "`"));
}

TEST_F(StartTest, TheDeveloperScenesDrawFishCountDaysAndShowThePicker) {
    Launch({.Scene = "ProbabilityTests"});
    Step(60);
    const auto bench = World::Current().Find<App::Test::ProbabilityTestsReceiver>();
    bench->SetLure(bench->GetLocationLures("MediterraneanSea").front()->FileName);
    EXPECT_THAT(bench->GetTestLocation("MediterraneanSea")->Fishes, Contains(bench->CatchFish()));

    Launch({.Scene = "QuestTests"});
    const auto analytics = World::Current().Find<App::Test::TestAnalytics>();
    analytics->InstallTime = Extension::TimeUtil::GetUnixTime() - Extension::TimeUtil::DayInSec * 3 / 2;
    // At a day and a half, one full day has passed and two have not, so this call must not report
    // success.
    analytics->TestD2();
    analytics->TestD1();
    EXPECT_THAT(log.Lines(), testing::AllOf(Contains("D1 is valid."), testing::Not(Contains("D2 is valid."))));

    Launch({.Scene = "TestBoot"});
    ASSERT_TRUE(StepUntilShown<App::Boot::FishLocationView>());
    Step(60);
    Tap("Close");
    Step(90);
    EXPECT_TRUE(World::Current().Find<App::Boot::FishLocationView>()) << "closing brings it back";
}

}  // namespace
