/*
 * Tests the lookups of locations, quests, lures and fishes, and the table of catch chances, in
 * which a lure overwrites entries and from which GetFishWithProbability draws. LureOf and
 * SetChances build lures in memory to put exact numbers into that table.
 * ReCalcCatchChanceProbability works on the table as it stands, while the result of
 * ApplyLureEffect does not depend on the lure before.
 */
#include <array>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "tests/game/progress/ProgressTest.h"

namespace {

using Scriptable::Element::LureSO;
using Scriptable::Element::OneTypeFishQuestSO;
using testing::ElementsAre;
using testing::Pair;

class CatalogueTest : public ProgressTest {
protected:
    /// A lure whose target is the first of `chances`.
    std::shared_ptr<LureSO> LureOf(const std::vector<std::pair<std::string, uint8_t>>& chances) {
        auto lure = New<LureSO>();
        for (const auto& [name, chance] : chances) lure->FishEffects.push_back({chance, Await(fishes->Load(name))});
        // The first entry moves out of FishEffects to become the target, so chances must not be
        // empty.
        lure->TargetFish = lure->FishEffects.front();
        lure->FishEffects.erase(lure->FishEffects.begin());
        return lure;
    }

    void SetChances(uint8_t sardine, uint8_t mullet, uint8_t bream, uint8_t swordfish) {
        // All four fish live at the location in use, so this one lure sets the whole table.
        fishes->ReCalcCatchChanceProbability(
            *LureOf({{"Sardine", sardine}, {"RedMullet", mullet}, {"GiltheadBream", bream}, {"Swordfish", swordfish}}));
    }
};

TEST_F(CatalogueTest, LocationsAndQuestsFollowEachOtherInCycles) {
    const std::pair<const char*, const char*> places[] = {
        {"MediterraneanSea", "Hawaii"}, {"Unknown", "MediterraneanSea"}, {"Atlantis", "MediterraneanSea"}};
    for (const auto& [from, next] : places) EXPECT_EQ(Await(locations->GetNextLocationData(from))->FileName, next);

    const std::pair<const char*, const char*> quests[] = {
        {"", "SilverSupper"}, {"RomanFeast", "GoldenBrow"}, {"OldRival", "SilverSupper"}, {"Moonrise", "RomanFeast"}};
    for (const auto& [from, next] : quests) {
        EXPECT_EQ(Await(locations->GetNextLocationQuest<OneTypeFishQuestSO>("MediterraneanSea", from))->FileName, next);
    }

    EXPECT_THROW(Await(locations->ValidateQuestName("Unknown", "")), OutOfRangeError);
    EXPECT_THROW(Await(locations->GetLocationFishes("Atlantis")), KeyNotFoundError);
}

TEST_F(CatalogueTest, CataloguesCanBeLoadedAgainAndGiveNullForWhatIsMissing) {
    Await(lures->LoadAll());
    Await(fishes->LoadAll());
    EXPECT_TRUE(lures->GetLureByName("CrabJig"));
    EXPECT_FALSE(lures->GetLureByName("Dynamite"));
    EXPECT_FALSE(Await(fishes->Load("Kraken")));
    EXPECT_THROW(fishes->ApplyLureEffect("Dynamite"), KeyNotFoundError);
}

TEST_F(CatalogueTest, ALureChangesOnlyLocalFishAndOnlyWhereItsTargetLives) {
    SetChances(15, 20, 30, 40);
    // Opah is not local, so a lure that targets it changes nothing, not even Sardine. The next one
    // has a local target: its Opah entry is skipped, and the later of its two Swordfish entries
    // wins.
    fishes->ReCalcCatchChanceProbability(*LureOf({{"Opah", 90}, {"Sardine", 99}}));
    fishes->ReCalcCatchChanceProbability(
        *LureOf({{"RedMullet", 60}, {"Opah", 50}, {"Swordfish", 9}, {"Swordfish", 5}}));
    EXPECT_THAT(
        std::vector(fishes->Chances().begin(), fishes->Chances().end()),
        ElementsAre(Pair("Sardine", 15), Pair("RedMullet", 60), Pair("GiltheadBream", 30), Pair("Swordfish", 5)));
}

TEST_F(CatalogueTest, ALureLeavesNothingBehindForTheNext) {
    fishes->ApplyLureEffect("SandwormRig");
    const auto alone = fishes->Chances();
    fishes->ApplyLureEffect("GlowSquid");
    fishes->ApplyLureEffect("SandwormRig");
    EXPECT_TRUE(fishes->Chances() == alone);
}

TEST_F(CatalogueTest, DrawsFollowTheWalkWhichFavoursEarlierEntries) {
    // The standard error of a share over 40000 draws is at most 0.0025, a quarter of the
    // tolerance.
    constexpr int Draws = 40000;
    // The walk offers the entries in turn and starts over when none bites. A chance of 15 passes
    // at 0.14, so the first of two gets 0.14 / (0.14 + 0.86 * 0.14) = 0.538. A chance of 1 never
    // passes, and 101 passes for sure, which leaves nothing for the fourth entry.
    const struct {
        std::array<uint8_t, 4> chances;
        std::array<double, 4> shares;
    } cases[] = {{{15, 15, 0, 0}, {0.538, 0.462, 0, 0}},
                 {{2, 0, 3, 1}, {0.336, 0, 0.664, 0}},  // Only a roll of (c - 1) / 100 gives these.
                 {{51, 51, 101, 100}, {0.5, 0.25, 0.25, 0}}};
    for (const auto& [chances, shares] : cases) {
        SetChances(chances[0], chances[1], chances[2], chances[3]);
        std::map<std::string, double> drawn;
        for (int draw = 0; draw < Draws; ++draw) drawn[fishes->GetFishWithProbability()->FileName] += 1.0 / Draws;

        auto share = shares.begin();
        for (const auto& [name, chance] : fishes->Chances()) EXPECT_NEAR(drawn[name], *share++, 0.01) << name << chance;
    }
}

TEST_F(CatalogueTest, ATableThatCannotYieldAFishSaysSoInsteadOfHanging) {
    // Chances of 0 and 1 never pass the roll, so a walk that repeats until something bites would
    // not end; the draw gives null and logs one error instead.
    SetChances(0, 1, 0, 1);
    EXPECT_FALSE(fishes->GetFishWithProbability());
    EXPECT_EQ(log.TakeErrors().size(), 1U);

    Await(fishes->LoadLocationFishes("Unknown"));
    EXPECT_THROW(Await(player->RegisterCast()), InvalidOperationError);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("probability wasn't set."));
}

}  // namespace
