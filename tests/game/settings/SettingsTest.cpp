/*
 * Checks how settings, the test category and version numbers hold up from one start to the next.
 * OpenSettings and CategoryUnder each make a new service over the fixture's in-memory saves, so a
 * later call finds what an earlier one stored. Damaged data is put in by serializing it into those
 * saves before the service is opened.
 */
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/YamlAssets.h"
#include "game/abtest/ABTestService.h"
#include "game/settings/RuntimeConfigService.h"
#include "game/settings/StickyFishingConfig.h"
#include "game/version/AppSemanticVersion.h"
#include "tests/game/progress/ProgressTest.h"

namespace {

using namespace Data::Config;
using Extension::ABTestCategory;
using Service::RuntimeConfigService;
using Service::ABTest::ABTestService;

template <class T>
std::shared_ptr<T> Parse(const std::string& members) {
    // The type's registered name goes in front of the members. If the parsed asset were of another
    // type, the cast would give null.
    const std::string yaml = "{asset: " + TypeOf<T>().Name + ", " + members + "}";
    return std::dynamic_pointer_cast<T>(Engine::YamlAssets::Parse("Test.yaml", yaml));
}

class SettingsTest : public ProgressTest {
protected:
    std::shared_ptr<RuntimeConfigService> OpenSettings() {
        auto settings = New<RuntimeConfigService>(saves, player, New<FishConfigSO>());
        Await(settings->WhenLoaded());
        return settings;
    }

    ABTestCategory CategoryUnder(const std::string& config) {
        const auto service = New<ABTestService>(Parse<ABTestConfig>(config), saves);
        Await(service->Init());
        return service->ABTestCategory();
    }
};

TEST_F(SettingsTest, ApplyingSetsTheBalancesAndKeepsAllButTheFishTimingsForTheNextRun) {
    Land("Sardine");
    auto settings = OpenSettings();
    // With both ends of the range at 3, MvToPlayerTime has only one value to give.
    settings->Data->Fish->MinMvToPlayerTime = settings->Data->Fish->MaxMvToPlayerTime = 3;
    settings->Data->Rod->IdleSlope = 9;
    settings->Data->Player->AddExpValue = 500;
    settings->Data->Player->AddMoneyValue = 0;
    Await(settings->Save());
    EXPECT_EQ(settings->Data->Fish->MvToPlayerTime(), 3);

    // From here the saves are all there is to go by. The balances and the rod's slope come back,
    // while the fish timing is 1 again and not 3.
    Relaunch();
    settings = OpenSettings();
    EXPECT_EQ(player->Experience(), 500U);
    EXPECT_EQ(player->Money(), 0U);
    EXPECT_EQ(settings->Data->Rod->IdleSlope, 9);
    EXPECT_EQ(settings->Data->Fish->MinMvToPlayerTime, 1);
    EXPECT_EQ(log.Lines().back(),
              "DirectionPointCount: 7, MinBeforeBitesDelay: 2, MaxBeforeBitesDelay: 8, MaxBetweenBitesDelay: 3, "
              "MinBetweenBitesDelay: 2, FishRunMvTime: 2.4, MaxBeforeBitesDelayInMilliSec: 8000, "
              "MinBeforeBitesDelayInMilliSec: 2000, MaxBetweenBitesDelayInMilliSec: 3000, "
              "MinBetweenBitesDelayInMilliSec: 2000");
}

TEST_F(SettingsTest, ARequestToClearThePlayerIsNeitherStoredNorLoaded) {
    Land("Sardine");
    const auto settings = OpenSettings();
    settings->Data->Player->ClearPlayerData = true;
    Await(settings->Save());
    EXPECT_FALSE(saves->Stored.contains(Service::PlayerData::Filename));
    // Only the stored file is gone; the player in memory still has its catch.
    EXPECT_EQ(player->SuccessfulFishings(), 1U);
    EXPECT_FALSE(
        Await(saves->DeserializeAsync<RuntimeConfig>(RuntimeConfigService::Filename))->Player->ClearPlayerData);

    // Written directly and not through Save, so that loading is tried on its own.
    Await(saves->SerializeAsync(settings->Data, RuntimeConfigService::Filename));
    EXPECT_FALSE(OpenSettings()->Data->Player->ClearPlayerData);
}

TEST_F(SettingsTest, RodSettingsThatCannotBePlayedGiveWayToTheDefaults) {
    // Whichever of the two values is out of bounds, both must come back as the defaults, 1.4 and
    // 1. The player's 70 has to survive, so the rest of the settings is not thrown away with the
    // rod's.
    const std::pair<float, uint8_t> cases[] = {{std::numeric_limits<float>::quiet_NaN(), 2}, {-1e30F, 2}, {2, 200}};
    for (const auto& [slope, cycles] : cases) {
        const auto damaged = New<RuntimeConfig>();
        damaged->Rod->IdleSlope = slope;
        damaged->Rod->MinIdleSlopeCycles = cycles;
        damaged->Player->AddMoneyValue = 70;
        Await(saves->SerializeAsync(damaged, RuntimeConfigService::Filename));

        const auto loaded = OpenSettings()->Data;
        EXPECT_EQ(loaded->Rod->IdleSlope, 1.4F) << slope;
        EXPECT_EQ(loaded->Rod->MinIdleSlopeCycles, 1) << slope;
        EXPECT_EQ(loaded->Player->AddMoneyValue, 70U) << slope;
    }
}

TEST_F(SettingsTest, TensionStagesStopAtTheLastLevelAndTheLastColour) {
    const std::string speeds = "damagingSpeedMultiplier: 0.6, regularSpeedMultiplier: 1, ";
    const auto config = Parse<StickyFishingConfig>(
        speeds +
        "stageColors: ['#FFFFFF', '#FFFF00', '#FF0000'], stageTimings: [{Timings: [1, 2]}, {Timings: [3, 4, 5, 6]}]");
    EXPECT_EQ(config->GetTensionStagesCount(0), 2);
    // Level 7 is held to the last level, which has four timings, but there are only three colours,
    // so the count is 3.
    EXPECT_EQ(config->GetTensionStagesCount(7), 3);
    // The stage is the first argument and the level the second: stage 0 of level 1 takes 3. Below,
    // stage 9 of level 7 becomes stage 2 of level 1, which gives the time 5 and the last colour.
    EXPECT_EQ(config->GetTensionStage(0, 1).TransitionTime, 3);
    EXPECT_EQ(config->GetTensionStage(9, 7).TransitionTime, 5);
    EXPECT_EQ(config->GetTensionStage(9, 7).LineColor, Engine::Color::Parse("#FF0000"));

    // Holding an index to the last entry needs at least one entry. The first text has neither
    // timings nor colours, the second has timings but no colours.
    for (const char* hollow : {"damage: 1", "stageTimings: [{Timings: [1]}]"}) {
        EXPECT_THROW(Parse<StickyFishingConfig>(speeds + hollow)->GetTensionStage(0, 0), OutOfRangeError) << hollow;
    }
}

// The four calls share the saves, so their order matters. A is drawn and stored, then kept
// although only B is on offer. The override gives B and stores it too, which is why the last call
// gives B with only A on offer.
TEST_F(SettingsTest, ACategoryIsDrawnOnceUnlessOverridden) {
    EXPECT_EQ(CategoryUnder("availableCategories: [A]"), ABTestCategory::A);
    EXPECT_EQ(CategoryUnder("availableCategories: [B]"), ABTestCategory::A);
    EXPECT_EQ(CategoryUnder("enableCategoryOverride: true, overrideCategory: B"), ABTestCategory::B);
    EXPECT_EQ(CategoryUnder("availableCategories: [A]"), ABTestCategory::B);
}

TEST_F(SettingsTest, TheSeedGovernsTheDrawOfTheCategory) {
    const auto drawWith = [this](uint64_t seed) {
        Restart(seed);
        // Without this the category stored by the previous draw would be returned and the seed
        // would play no part.
        saves->Stored.clear();
        return CategoryUnder("availableCategories: [A, B]");
    };
    std::set<ABTestCategory> seen;
    // Draws twice for each seed: insert gives the place of the first result in the set, and the
    // second draw must equal it. Eight seeds are enough to meet both categories.
    for (uint64_t seed = 0; seed < 8; ++seed) EXPECT_EQ(*seen.insert(drawWith(seed)).first, drawWith(seed));
    EXPECT_EQ(seen.size(), 2U);
}

TEST_F(SettingsTest, NeitherAStrangeCategoryNorAFailedSaveBlocksTheStart) {
    const auto strange = New<Data::Save::ABTestSaveData>();
    strange->ABTestCategory = static_cast<ABTestCategory>(7);
    Await(saves->SerializeAsync(strange, ABTestService::Filename));
    // Set only after the strange category is stored, as that save would fail otherwise. The
    // service then has to replace the 7, fail to store its choice, log one error and still answer.
    saves->SavesBeforeFailure = 0;
    EXPECT_EQ(CategoryUnder("availableCategories: [B]"), ABTestCategory::B);
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

// A change here would wipe the saves of every player.
TEST(AppSemanticVersion, HashesTheThreeNumbersAlone) {
    const std::pair<const char*, int32_t> cases[] = {
        {"0.0.0", -1638864050}, {"1.0.0", -1638863027}, {"1.2.3-rc.1+5", -1638862962}, {"1.0.10", 572035102}};
    for (const auto& [text, hash] : cases) EXPECT_EQ(New<AppSemanticVersion>(text)->BuildNumberHash(), hash) << text;
    // Exactly three numbers are accepted, none of them negative: two, four or a letter in place of
    // one is a format error.
    for (const char* text : {"", "1.2", "1.2.x", "1.2.3.4", "-1.2.3"}) {
        EXPECT_THROW(SemanticVersion::Parse(text), FormatError) << text;
    }
}

}  // namespace
