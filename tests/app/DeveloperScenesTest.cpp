/*
 * Starts developer scenes inside a whole running game and works them by tapping the buttons of
 * their panel. `Open` has to come first in a test, because the panel and the scene's components
 * are looked up in the world that it starts. Results are read where they surface: in the panel's
 * log, the labels of the scene, the player's data or the files of the data folder. The share
 * formula is also checked by itself, without a game.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "app/developer/EditorButtonPanel.h"
#include "app/developer/ProbabilityTestsReceiver.h"
#include "app/developer/ProbabilityTestsView.h"
#include "app/developer/QuestProgressBoard.h"
#include "app/developer/RuntimeQuestTests.h"
#include "app/developer/TestAnalytics.h"
#include "core/extensions/game/TimeUtil.h"
#include "engine/ui/Dropdown.h"
#include "tests/app/LaunchTest.h"

namespace {

using App::Test::EditorButtonPanel;
using App::Test::ProbabilityTestsReceiver;
using Engine::World;
using testing::HasSubstr;
using testing::Not;

class DeveloperScenesTest : public LaunchTest {
protected:
    /// Starts a developer scene and waits until its panel has made its buttons and the start has logged its lines.
    void Open(const std::string& scene) {
        Launch({.Scene = scene});
        Step(60);
        ASSERT_TRUE(Panel());
    }

    static Ref<EditorButtonPanel> Panel() { return World::Current().Find<EditorButtonPanel>(); }

    /// Taps a button of the panel, which is named after its method, and lets what it started finish.
    void Press(std::string_view method) {
        Tap(method);
        Step(5);
    }

    // Compares names without their extension and looks in every subfolder, so a kept copy such as
    // PlaySessionInfo.damaged counts as well as PlaySessionInfo itself.
    bool HasFile(std::string_view stem) const {
        for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
            if (file.path().stem() == stem) return true;
        }
        return false;
    }
};

TEST_F(DeveloperScenesTest, ThePanelOffersEachMarkedMethodRunsItOnATapAndShowsWhatItLogged) {
    Open("QuestTests");
    // The component's own marked methods, and the one of the asset that the analytics daemon holds; nothing else.
    EXPECT_THAT(Panel()->Labels(), testing::UnorderedElementsAre("Get Next Quest", "Accept Quest", "Catch Quest Fish",
                                                                 "Complete Quest", "Test D1", "Test D2", "Clear Data"));
    EXPECT_THAT(Panel()->LogText(), Not(HasSubstr("Start sec")));

    const auto analytics = World::Current().Find<App::Test::TestAnalytics>();
    // A day and a half ago: one whole day has passed, but not two. The product is taken before the
    // division, since 3 / 2 alone would be 1 in whole numbers and would leave just a day.
    analytics->InstallTime = Extension::TimeUtil::GetUnixTime() - Extension::TimeUtil::DayInSec * 3 / 2;
    Press("TestD1");
    EXPECT_THAT(Panel()->LogText(), HasSubstr("req. days: 1"));
    EXPECT_THAT(Panel()->LogText(), HasSubstr("D1 is valid."));

    // A press shows only what follows it.
    Press("TestD2");
    EXPECT_THAT(Panel()->LogText(), HasSubstr("req. days: 2"));
    EXPECT_THAT(Panel()->LogText(), Not(HasSubstr("D1 is valid.")));

    // Waits until the file is there, since the check after the press would otherwise pass without
    // anything having been deleted.
    ASSERT_TRUE(StepUntil([&] { return HasFile("PlaySessionInfo"); }, 60));
    Press("ClearData");
    EXPECT_TRUE(StepUntil([&] { return !HasFile("PlaySessionInfo"); }, 60)) << "the asset's button ran";

    // A refusal reaches the panel as well.
    Press("CatchQuestFish");
    EXPECT_THAT(Panel()->LogText(), HasSubstr("No quest is accepted"));
}

TEST_F(DeveloperScenesTest, TheQuestButtonsTakeAQuestFromAcceptanceToItsReward) {
    Open("QuestTests");
    const auto quests = World::Current().Find<App::Test::RuntimeQuestTests>();
    ASSERT_TRUE(StepUntil([&] { return quests->Player() != nullptr; }, 60));
    const std::shared_ptr<Service::PlayerData> player = quests->Player();
    const auto board = Named<Engine::TextLabel>("Text");

    Press("AcceptQuest");
    ASSERT_TRUE(player->QuestProgress().IsActive());
    const Data::Save::QuestProgressSaveData& progress = player->QuestProgress();
    EXPECT_EQ(progress.QuestName, player->CurrQuest->FileName);
    EXPECT_THAT(board->Text(), HasSubstr("0 / " + std::to_string(progress.CatchRequirement)));

    Press("CatchQuestFish");
    EXPECT_EQ(player->QuestProgress().CatchProgress, 1);
    EXPECT_THAT(board->Text(), HasSubstr("1 / "));

    // Both amounts are taken before the press, so that the check sees the payout alone: 100 in
    // hand and a reward of 50 have to give 150.
    const uint32_t money = player->Money();
    const uint32_t reward = player->CurrQuest->Reward->Money;
    Press("CompleteQuest");
    EXPECT_EQ(player->Money(), money + reward);
    EXPECT_FALSE(player->QuestProgress().IsActive());

    // The location's quests follow one another.
    const std::string first = player->CurrQuest->FileName;
    Press("GetNextQuest");
    Press("AcceptQuest");
    EXPECT_NE(player->QuestProgress().QuestName, first);
    EXPECT_EQ(player->QuestProgress().CatchProgress, 0);
}

TEST(ProbabilityFormula, FavoursEarlierEntriesAndSkipsThoseThatCannotSucceed) {
    const struct {
        std::vector<uint32_t> chances;
        std::vector<double> shares;
    } cases[] = {
        {{15, 15}, {0.538, 0.462}}, {{0, 40}, {0, 1}},         {{1, 40}, {0, 1}},
        {{101, 40}, {1, 0}},        {{40, 200}, {0.39, 0.61}},
    };
    for (const auto& [chances, shares] : cases) {
        Service::FishData::CatchTable table;
        // The size is read before the entry is added, so the names run Fish0, Fish1 and stay
        // distinct.
        for (const uint32_t chance : chances) table.Add("Fish" + std::to_string(table.size()), chance);
        const std::vector<double> formula = ProbabilityTestsReceiver::FormulaShares(table);
        ASSERT_EQ(formula.size(), shares.size());
        for (size_t i = 0; i < shares.size(); ++i) EXPECT_NEAR(formula[i], shares[i], 0.001) << chances[0];
    }
}

TEST_F(DeveloperScenesTest, AThousandDrawsAgreeWithTheFormulaAtEachLocationUnderEachLure) {
    Open("ProbabilityTests");
    const auto bench = World::Current().Find<ProbabilityTestsReceiver>();
    ASSERT_TRUE(StepUntil([&] { return bench->IsReady(); }, 120));

    for (const ProbabilityTestsReceiver::Location& location : bench->Locations()) {
        Await(bench->PickLocation(location->FileName));
        std::vector<std::string> lures{""};
        for (const auto& lure : bench->GetLocationLures(location->FileName)) lures.push_back(lure->FileName);
        for (const std::string& lure : lures) {
            bench->PickLure(lure);
            for (const ProbabilityTestsReceiver::Share& share : bench->DrawShares(1000)) {
                // A share over 1000 independent draws has a standard deviation of at most
                // sqrt(0.25 / 1000), about 0.016, so 0.04 allows some two and a half of them.
                // Fewer draws would need a wider margin.
                EXPECT_NEAR(share.Drawn, share.Formula, 0.04) << location->FileName << " " << lure;
            }
        }
    }
}

TEST_F(DeveloperScenesTest, TheBenchDrawsUnderThePickedLureAndTheButtonsTakeItsPicks) {
    Open("ProbabilityTests");
    const auto bench = World::Current().Find<ProbabilityTestsReceiver>();
    ASSERT_TRUE(StepUntil([&] { return bench->IsReady(); }, 120));
    Step(2);
    const auto rows = Named<UI::Lib::Containers::ItemContainer>("Rows");
    ASSERT_EQ(rows->Count(), 4);
    EXPECT_EQ(rows->Get<App::Test::FishShareRow>(0)->DrawnText(), "-");
    const std::string bareShare = rows->Get<App::Test::FishShareRow>(2)->FormulaText();

    // The Mediterranean's second lure makes its third fish, the gilthead bream, bite far more often.
    Named<Engine::Dropdown>("Lure")->SetValue(2);
    // Value 2 is the second lure, so value 0 is the entry that stands ahead of the lures.
    EXPECT_EQ(bench->PickedLure(), "CrabJig");
    EXPECT_NE(rows->Get<App::Test::FishShareRow>(2)->FormulaText(), bareShare);
    Tap("Draw");
    Step();
    EXPECT_NE(rows->Get<App::Test::FishShareRow>(0)->DrawnText(), "-");
    EXPECT_THAT(Named<Engine::TextLabel>("Summary")->Text(), HasSubstr("1,000 fish drawn with Crab Jig"));

    // The test passes no lure to the button: the bench's own pick, made through the dropdown, has
    // to reach it.
    Press("SetLure");
    EXPECT_THAT(Panel()->LogText(), HasSubstr("CrabJig: Sardine 15, RedMullet 15, GiltheadBream 85"));
    Press("GetTestLocation");
    EXPECT_THAT(Panel()->LogText(), HasSubstr("Mediterranean Sea: Sardine, Red Mullet"));
    Press("CatchFish");
    EXPECT_THAT(Panel()->LogText(), HasSubstr("Caught: "));
}

}  // namespace
