/*
 * Follows a player's money, experience, quests, lures and location through catches, purchases and
 * restarts. The usual course is to act on the player, land a fish, then relaunch, so that what is
 * checked afterwards comes from the store and not from memory. The store can be told to fail:
 * SavesBeforeFailure is the number of saves that still succeed, and -1 lets them all through.
 */
#include <limits>

#include <gmock/gmock.h>

#include "tests/game/progress/ProgressTest.h"

namespace {

using Data::Save::LureSaveData;
using Data::Save::QuestProgressSaveData;
using Mediator::FishingActionTurn;
using testing::ElementsAre;
using testing::HasSubstr;

class PlayerDataTest : public ProgressTest {
protected:
    Service::PlayerData::Lure Lure(const std::string& name) const { return lures->GetLureByName(name); }

    void BuyAndPick(const std::string& name) {
        // Sets exactly the price of one piece, so the purchase leaves no money and, from an empty
        // stock, a single piece.
        player->SetMoney(Lure(name)->CostPerPiece);
        ASSERT_TRUE(Await(player->BuyLure(Lure(name))));
        ASSERT_TRUE(Await(player->UseLure(Lure(name))));
    }

    void AcceptNextQuest() { Await(player->AcceptQuest(Await(player->GetNextQuest()))); }
};

TEST_F(PlayerDataTest, ACatchPaysAdvancesOnlyItsOwnQuestAndOutlivesARestart) {
    EXPECT_TRUE(saves->Stored.empty()) << "starting writes nothing";
    AcceptNextQuest();
    EXPECT_THAT(Land("Swordfish"), ElementsAre(true));
    // The swordfish pays but is not what the quest asks for, so progress stays at 0 until the
    // sardine makes it 1.
    EXPECT_EQ(player->QuestProgress().CatchProgress, 0);
    Land("Sardine");
    cycle->ExecByKey(FishingActionTurn::Release);
    EXPECT_THAT(reports->Lines, ElementsAre("1", "1", "0"));

    Relaunch();
    const auto swordfish = Await(fishes->Load("Swordfish"));
    const auto sardine = Await(fishes->Load("Sardine"));
    // The player began with nothing, so the two fish account for the whole sum.
    EXPECT_EQ(player->Money(), swordfish->DefaultSellCost + sardine->DefaultSellCost);
    EXPECT_EQ(player->Experience(), swordfish->DefaultExperience + sardine->DefaultExperience);
    EXPECT_EQ(player->SuccessfulFishings(), 2U);
    EXPECT_EQ(player->QuestProgress().CatchProgress, 1);
    EXPECT_EQ(player->CurrQuest->FileName, "SilverSupper");
    EXPECT_EQ(player->TargetLocation->FileName, "Hawaii");
}

TEST_F(PlayerDataTest, TheCastIsAskedForOnlyOnceItIsSaved) {
    int requests = 0;
    cycle->Add(FishingActionTurn::RequestCast, [&] { ++requests; });
    const Task<> cast = player->RegisterCast();
    // The task is still waiting for its save here, so the request must not have gone out yet.
    EXPECT_EQ(requests, 0);
    Await(cast);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(player->CastFishingResult.FishData);

    // Makes the very next save fail. The exception reaches the caller and the count stays at 1, so
    // no cast starts that was not saved.
    saves->SavesBeforeFailure = 0;
    EXPECT_THROW(Await(player->RegisterCast()), IoError);
    EXPECT_EQ(requests, 1);
}

TEST_F(PlayerDataTest, QuittingAfterARewardNeitherPaysAgainNorRepeatsTheQuest) {
    AcceptNextQuest();
    Land("Sardine");
    Land("Sardine");
    ASSERT_TRUE(player->QuestProgress().IsCompleted());
    const uint32_t money = player->Money();
    Await(player->CompleteQuest({.Experience = 5, .Money = 7}));
    EXPECT_EQ(reports->Lines.back(), "SilverSupper");

    // Payment and the end of the quest must both have been saved by now. If only the payment had
    // been, the finished quest would come back and could be paid twice.
    Relaunch();
    EXPECT_EQ(player->Money(), money + 7);
    Land("Sardine");
    Land("Sardine");
    // Two sardines completed the quest before; now they count for nothing, since no quest is
    // accepted.
    EXPECT_FALSE(player->QuestProgress().IsCompleted());
    EXPECT_EQ(Await(player->GetNextQuest())->FileName, "RomanFeast");
}

TEST_F(PlayerDataTest, APurchaseNeedsTheMoneyAndRoomForThePiece) {
    const auto lure = Lure("CrabJig");
    // One coin short: the purchase is refused, there is no piece to use, and neither attempt
    // writes a save.
    player->SetMoney(lure->CostPerPiece - 1);
    EXPECT_FALSE(Await(player->BuyLure(lure)));
    EXPECT_FALSE(Await(player->UseLure(lure)));
    EXPECT_TRUE(saves->Stored.empty());

    SaveData save;
    save.Money = 2 * lure->CostPerPiece;
    // There is room for one more piece, as a stock ends at 255. The money would pay for two, so
    // the second refusal comes from the stock alone and must leave the price of one piece unspent.
    save.AllLures.Add("CrabJig", New<LureSaveData>("CrabJig", 254));
    RelaunchWith(save);
    EXPECT_TRUE(Await(player->BuyLure(lure)));
    EXPECT_FALSE(Await(player->BuyLure(lure)));
    EXPECT_EQ(player->GetLureCountByName("CrabJig"), 255);
    EXPECT_EQ(player->Money(), lure->CostPerPiece);
}

TEST_F(PlayerDataTest, OnlyItsTargetUsesALureUpAndThenItHasNoEffect) {
    const auto defaults = fishes->Chances();
    BuyAndPick("CrabJig");
    Await(player->RegisterCast());
    // The lure changes the chances when a cast is registered, which is why they are compared only
    // after one.
    EXPECT_FALSE(fishes->Chances() == defaults);

    Land("Sardine");
    // A sardine is not this lure's target, so the piece is kept; the bream below uses it up.
    EXPECT_EQ(PickedPieces(), 1);
    Land("GiltheadBream");
    EXPECT_EQ(player->GetLureCountByName("CrabJig"), 0);
    EXPECT_FALSE(player->GetAppliedLures().second);
    Await(player->RegisterCast());
    // The chances return to their defaults with the next cast after the last piece is gone.
    EXPECT_TRUE(fishes->Chances() == defaults);
}

TEST_F(PlayerDataTest, PiecesBoughtForALureThatRanOutAreKept) {
    BuyAndPick("CrabJig");
    Land("GiltheadBream");
    Relaunch();

    player->SetMoney(1000);
    // The picked lure is bought again after its stock ran out, and another lure after it. Neither
    // may unpick it or lose pieces: three bought less one used by the bream leaves two.
    for (const char* name : {"CrabJig", "CrabJig", "CrabJig", "GlowSquid"}) Await(player->BuyLure(Lure(name)));
    Land("GiltheadBream");
    EXPECT_EQ(PickedPieces(), 2);
    EXPECT_EQ(player->GetLureCountByName("CrabJig"), 2);
}

TEST_F(PlayerDataTest, CountersStopAtTheirMaximum) {
    constexpr uint32_t Most = std::numeric_limits<uint32_t>::max();
    SaveData save;
    // One below the maximum, so a catch worth 5 would wrap round to 3 if the sum were not capped.
    save.Money = save.Experience = Most - 1;
    // Progress already stands at 255, where one more sardine must not turn it to 0.
    save.LocationQuestProgress.Add("MediterraneanSea", New<QuestProgressSaveData>("Sardine", "SilverSupper", 255, 2));
    RelaunchWith(save);
    Land("Sardine");
    EXPECT_EQ(player->Money(), Most);
    EXPECT_EQ(player->Experience(), Most);
    EXPECT_EQ(player->QuestProgress().CatchProgress, 255);
}

TEST_F(PlayerDataTest, ASaveThatNamesMissingContentKeepsTheRest) {
    const struct {
        const char* location;
        // GlowSquid is a lure that exists, but the save holds no pieces of it, so it cannot stay
        // picked either.
        const char* pickedLure;
    } cases[] = {{"", "Dynamite"}, {"Atlantis", "GlowSquid"}, {"Unknown", ""}, {"../Fish/Sardine", "Dynamite"}};
    for (const auto& [location, pickedLure] : cases) {
        SCOPED_TRACE(location);
        SaveData save;
        save.Money = 77;
        save.PickedLocationName = location;
        save.LocationQuestProgress.Add("MediterraneanSea", New<QuestProgressSaveData>("Kraken", "Gone", 1, 1));
        save.AllLures.Add("Dynamite", New<LureSaveData>("Dynamite", 3));
        save.CurrentPickedLure = New<LureSaveData>(pickedLure, 3);
        RelaunchWith(save);

        // Each unusable name falls back by itself: the location to the first sea, the quest and
        // the picked lure to none. The money stays, and a cast and a catch still work.
        EXPECT_EQ(player->FishingLocationName(), "MediterraneanSea");
        EXPECT_EQ(player->Money(), 77U);
        EXPECT_EQ(player->QuestProgress().QuestName, "");
        EXPECT_TRUE(player->GetAppliedLures().first.IsEmpty());
        Await(player->RegisterCast());
        EXPECT_THAT(Land("Sardine"), ElementsAre(true));
    }
}

TEST_F(PlayerDataTest, QuestProgressCanBeReadInEveryFrameOfALoad) {
    SaveData save;
    save.PickedLocationName = "Hawaii";
    Await(saves->SerializeAsync(New<SaveData>(save), Service::PlayerData::Filename));
    // Steps the load by hand and reads the progress between frames, when the new location may be
    // only partly in place.
    for (const Task<> load = player->Init(); !load.IsDone(); Step()) EXPECT_NO_THROW(player->QuestProgress());
    EXPECT_EQ(player->TargetLocation->FileName, "Unknown");
}

TEST_F(PlayerDataTest, ACatchThatCannotBeSavedIsStillShownAndIsWrittenLater) {
    saves->SavesBeforeFailure = 0;
    // The catch is shown although its save fails; the error goes to the log and not to the caller.
    EXPECT_THAT(Land("Sardine"), ElementsAre(true));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("disk is full")));

    saves->SavesBeforeFailure = -1;
    // Any later save writes the whole state, so this one also brings the missed catch to the
    // store.
    Await(player->DiscoverNewLocation("Hawaii"));
    Relaunch();
    EXPECT_EQ(player->SuccessfulFishings(), 1U);
    EXPECT_TRUE(player->LocationIsDiscovered("Hawaii"));
}

TEST_F(PlayerDataTest, AMoveIsMadeWhollyOrNotAtAllAndEachLocationKeepsItsQuest) {
    AcceptNextQuest();
    // With 0 the first save of the move fails, with 1 the second. Either way the player must still
    // be at the old location.
    for (const int savesBeforeFailure : {0, 1}) {
        saves->SavesBeforeFailure = savesBeforeFailure;
        EXPECT_THROW(Await(player->ApplyFishingLocation("Hawaii")), IoError);
        EXPECT_EQ(player->FishingLocationName(), "MediterraneanSea");
    }

    saves->SavesBeforeFailure = -1;
    Await(player->ApplyFishingLocation("Hawaii"));
    Relaunch();
    // Hawaii offers a quest of its own, and the one accepted in the first sea is waiting on the
    // way back.
    EXPECT_EQ(Await(player->GetNextQuest())->FileName, "ReefSunshine");
    Await(player->ApplyFishingLocation("MediterraneanSea"));
    EXPECT_EQ(player->QuestProgress().QuestName, "SilverSupper");
}

}  // namespace
