/*
 * Checks the game's data files against each other and plays through them, so a change in the
 * content alone can fail these tests. The first test goes from the sets to their elements, then
 * from each location to its scene, quests, fish and lures. The second plays quests to see that
 * money and experience come at the intended pace. LureFileTest instead writes faulty lure files
 * and expects errors that name the file and the field.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/GameTypes.h"
#include "tests/game/progress/ProgressTest.h"

namespace {

using namespace Scriptable::Element;
using namespace Scriptable::Registry;

class ContentTest : public ProgressTest {
protected:
    /// The elements of a folder, which must be exactly those that its set lists.
    template <class Element, class Set>
    static std::vector<std::shared_ptr<Element>> Listed(const std::string& folder) {
        // The set is found by the name of its type. The check runs both ways: a file that the set
        // leaves out fails as much as a listed name without a file.
        auto elements = Engine::Resources::LoadAll<Element>("DataObjects/Elements/" + folder);
        std::vector<std::string> names;
        names.reserve(elements.size());
        for (const auto& element : elements) names.push_back(element->FileName);
        const auto set = Engine::Resources::Load<Set>("DataObjects/Sets/" + TypeOf<Set>().Name);
        EXPECT_THAT(set->ElementNames, testing::UnorderedElementsAreArray(names));
        return elements;
    }

    double ShareOf(const std::shared_ptr<FishSO>& fish) const {
        constexpr int Draws = 2000;
        int hits = 0;
        // Fish are compared by pointer, so the lure and the table must share the loaded asset. The
        // standard error over 2000 draws is at most about 0.011.
        for (int draw = 0; draw < Draws; ++draw) hits += fishes->GetFishWithProbability() == fish ? 1 : 0;
        return static_cast<double>(hits) / Draws;
    }

    void ExpectLuresWorkAt(const FishingLocationSO& location) {
        Await(fishes->LoadLocationFishes(location.FileName));
        for (const auto& lure : Listed<LureSO, LureSet>("Lure")) {
            const auto& target = lure->TargetFish.Fish;
            // An empty name takes the lure off, which gives the share to compare with.
            fishes->ApplyLureEffect("");
            const double shareWithout = ShareOf(target);
            fishes->ApplyLureEffect(lure->FileName);
            ASSERT_TRUE(fishes->GetFishWithProbability()) << lure->FileName;
            // A target that does not live here has a share of 0 without the lure, and so nothing
            // to double.
            if (shareWithout > 0) {
                EXPECT_GT(ShareOf(target), 2 * shareWithout) << lure->FileName;
            }
        }
    }

    /// Plays the quests until Hawaii opens, landing the quest's fish each time or else only `alwaysLanded`.
    uint32_t CatchesUntilHawaii(const std::string& alwaysLanded) {
        RelaunchWith({});
        while (player->Experience() < player->TargetLocation->ExpToUnlock) {
            // Each turn lands one fish and completes at most one quest. With alwaysLanded a quest
            // for another fish may stay open, and then the loop ends only if landings bring
            // experience by themselves.
            if (!player->QuestProgress().IsActive()) Await(player->AcceptQuest(Await(player->GetNextQuest())));
            Land(alwaysLanded.empty() ? player->CurrQuest->RequiredFish->FileName : alwaysLanded);
            const RewardQuestSO& reward = *player->CurrQuest->Reward;
            if (player->QuestProgress().IsCompleted()) Await(player->CompleteQuest({reward.Experience, reward.Money}));
        }
        return player->SuccessfulFishings();
    }
};

TEST_F(ContentTest, EverythingHangsTogether) {
    Listed<FishSO, FishSet>("Fish");
    Listed<BaseQuestSO, QuestSet>("Quest");
    for (const auto& location : Listed<FishingLocationSO, FishingLocationSet>("Location")) {
        if (location->IsPlaceholder()) continue;
        SCOPED_TRACE(location->FileName);
        EXPECT_FALSE(Engine::AssetDatabase::Current().PathsAt("Scenes/" + location->FileName).empty());
        EXPECT_FALSE(location->QuestsNames.empty());
        for (const std::string& name : location->QuestsNames) {
            const auto quest = Await(locations->GetQuestByName<OneTypeFishQuestSO>(name));
            ASSERT_TRUE(quest) << name;
            // A quest for a fish that does not live here could not be completed at its own
            // location.
            EXPECT_THAT(location->Fishes, testing::Contains(quest->RequiredFish)) << name;
            EXPECT_GT(quest->RequiredCount, 0) << name;
        }
        ExpectLuresWorkAt(*location);
    }
}

TEST_F(ContentTest, TheFirstLureAndHawaiiComeWhenTheyShouldWhateverBites) {
    for (int catches = 0; catches < 3; ++catches) Land("Sardine");
    EXPECT_GE(player->Money(), lures->GetLureByName("SandwormRig")->CostPerPiece);

    // The empty name lands what each quest asks for, the other two the same fish throughout; in
    // all three runs Hawaii must open after 12 to 20 catches.
    for (const char* alwaysLanded : {"", "Sardine", "Swordfish"}) {
        EXPECT_THAT(CatchesUntilHawaii(alwaysLanded), testing::AllOf(testing::Ge(12U), testing::Le(20U)))
            << alwaysLanded;
    }
}

class LureFileTest : public EngineTest {
protected:
    LureFileTest() { RegisterGameTypes(); }
};

// A card in the shop and the lure line of the display show the target fish, so a lure must name one.
TEST_F(LureFileTest, ALureWithoutATargetFishIsRefusedNamingItsFileAndTheField) {
    // The three fixed lines of the file put TargetFish on the fourth, so a fault inside it is
    // reported at 4, while leaving the field out altogether is reported at 1, where the asset
    // begins. A CatchBonus alone does not make up for the missing Fish.
    const struct {
        const char* targetFish;
        const char* message;
    } cases[] = {
        {"", "Lure/Bare.yaml:1: lacks the required field TargetFish"},
        {"TargetFish: ~", "Lure/Bare.yaml:4: TargetFish: lacks the required field Fish"},
        {"TargetFish: {CatchBonus: 85}", "Lure/Bare.yaml:4: TargetFish: lacks the required field Fish"},
        {"TargetFish: {Fish: ~, CatchBonus: 85}", "Lure/Bare.yaml:4: TargetFish: lacks the required field Fish"},
    };
    for (const auto& [targetFish, message] : cases) {
        extraAssets.Write("DataObjects/Elements/Lure/Bare.yaml",
                          std::string("asset: LureSO\nDisplayName: Bare\nCostPerPiece: 5\n") + targetFish);
        Restart();
        EXPECT_THAT([] { Engine::Resources::Load<LureSO>("DataObjects/Elements/Lure/Bare"); },
                    testing::ThrowsMessage<Engine::AssetError>(testing::HasSubstr(message)))
            << targetFish;
    }
}

}  // namespace
