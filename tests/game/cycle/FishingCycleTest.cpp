/*
 * Plays fishing cycles through the real tackle, fish and content, frame by frame, and judges them
 * by what they leave behind: log lines, reports, the save file and the positions of rod, line and
 * fish. The tests stand in for the buttons by raising turns on the mediator, then step frames
 * until the cycle raises the turn they wait for. Open has to come first, because it fills rod,
 * pool, player and spawner. Other tests skip the cycle and question the spawners, the rod or the
 * content loader directly.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/extensions/game/NubrelException.h"
#include "engine/assets/Resources.h"
#include "engine/assets/YamlAssets.h"
#include "engine/scene/Screen.h"
#include "game/rod/IKExtensions.h"
#include "game/surface/RadiusFishingAreaSpawner.h"
#include "game/surface/TrajectoryFishingAreaSpawner.h"
#include "storage/localsave/ISerialization.h"
#include "tests/game/cycle/FishingTest.h"

namespace {

using Engine::Vector3;
using Lines = std::vector<std::string>;

class FishingCycleTest : public FishingTest {
protected:
    /// The cycle's own log lines so far, without their dashes.
    Lines Milestones() const {
        // Keeps the lines that begin with ten dashes and cuts each after its first space, so
        // "---------- CAST" becomes "CAST". A line without a space would stay whole, since npos +
        // 1 wraps to 0.
        Lines milestones;
        for (const std::string& line : log.Lines()) {
            if (line.starts_with("----------")) milestones.push_back(line.substr(line.find(' ') + 1));
        }
        return milestones;
    }

    // Point 0 is the hook's end of the line and point 1 the first ring; TipDeflection takes the
    // last point as the butt.
    static Vector3 LinePoint(int index) { return Find<Engine::LineRenderer>()->Point(index); }

    /// Of the line's first ring from where it would be on a straight rod.
    float TipDeflection() const {
        // The cross product with a direction of length 1 gives the distance from the straight line
        // through the butt, however far along it the ring lies. A rod that only turns therefore
        // shows no deflection; one that bends does.
        const Vector3 butt = LinePoint(Find<Engine::LineRenderer>()->PointCount() - 1);
        const Vector3 along = Find<Game::Rod::RodTipBone>()->GetTransform().Forward();
        return glm::length(glm::cross(LinePoint(1) - butt, along));
    }

    // Rest means the hook is back at the tip, the line ends there too, the rod is almost straight
    // and the hook is enabled for the next cast.
    void ExpectAtRest() const {
        EXPECT_LT(glm::distance(rod->IKPos(), rod->TipPos()), 1e-3F);
        EXPECT_LT(glm::distance(LinePoint(0), rod->TipPos()), 1e-3F);
        EXPECT_LT(TipDeflection(), 0.4F);
        EXPECT_TRUE(Find<Game::Rod::IkTarget>()->IsHookEnabled());
    }
};

class EachMiniGameTest : public FishingCycleTest, public testing::WithParamInterface<bool> {
protected:
    // The stage is already open when a test body starts, so the tests of this suite must not call
    // Open themselves.
    void SetUp() override { Open(GetParam() ? MiniGame::Sticky : MiniGame::Regular); }
};

INSTANTIATE_TEST_SUITE_P(, EachMiniGameTest, testing::Bool(),
                         [](const auto& sticky) { return sticky.param ? "Sticky" : "Regular"; });

TEST_P(EachMiniGameTest, ACatchIsBookedSavedAndReported) {
    const uint32_t money = player->Money();
    Await(player->RegisterCast());
    StepUntilTurn(Turn::Cast);
    EXPECT_NEAR(rod->IKPos().y, Game::Surface::WaterLevel, 0.15F);

    // The first bite is let pass on purpose. Waiting for its end before waiting for the next start
    // is what puts "FISH BITE" twice in the milestones below.
    StepUntilTurn(Turn::FishStopBites);
    StepUntilTurn(Turn::FishStartBites);
    mediator->ExecByKey(Turn::HookUp);
    // Taken before any frame passes, so that the distance below is the way the fish has pulled
    // since it was hooked.
    const Vector3 hookedAt = rod->IKPos();
    Step(45);
    EXPECT_GT(glm::distance(fish->Position(), hookedAt), 0.5F);
    EXPECT_FLOAT_EQ(fish->HookPosition().y, Game::Surface::WaterLevel);
    EXPECT_GT(TipDeflection(), 1);

    mediator->ExecByKey(Turn::Catch);
    StepUntilTurn(Turn::ShowCatchResult);
    Step(30);
    // The result is fixed by the cast, so the fish shown in the pool must carry the same data.
    const auto caught = player->CastFishingResult.FishData;
    EXPECT_EQ(pool->Fish->Data, caught);
    EXPECT_TRUE(pool->Fish->IsRunning());
    EXPECT_EQ(LinePoint(0), pool->Fish->HookBone->Pos());
    EXPECT_EQ(reporter->Attempts, std::vector{1});
    // Reads the file back instead of asking the player, whose values in memory would be right even
    // if nothing had been written.
    const auto saved = Await(saves->DeserializeAsync<Data::Save::PlayerSaveData>(Service::PlayerData::Filename));
    EXPECT_EQ(saved->Money, money + caught->DefaultSellCost);
    EXPECT_EQ(saved->SuccessfulFishings, 1U);

    mediator->ExecByKey(Turn::ClaimCatchResult);
    Step();
    EXPECT_FALSE(pool->Fish->IsRunning());
    ExpectAtRest();
    // The whole list is compared, so a repeated, missing or swapped step fails too. Here the run
    // has to be cancelled before the catch is logged.
    EXPECT_EQ(Milestones(), (Lines{"CAST", "FISH BITE", "FISH BITE", "START FISH RUNNING", "CANCELED BITING",
                                   "CANCELED FISH RUNNING", "CATCH", "INIT RESTORE"}));
}

TEST_P(EachMiniGameTest, ALostFishIsReportedAndTheLineComesBackEmpty) {
    HookAFish();
    Step(30);
    mediator->ExecByKey(Turn::Release);
    // No frame is stepped in between: the loss must be reported before ExecByKey returns.
    EXPECT_EQ(reporter->Attempts, std::vector{0});
    Step(300);

    ExpectAtRest();
    EXPECT_FALSE(pool->Fish->IsRunning());
    EXPECT_EQ(player->SuccessfulFishings(), 0U);
    // The run ends only with its swell of the rod, which may outlast the pull-up.
    Lines milestones = Milestones();
    // Erasing returns the number removed, so this demands exactly one such line and also takes it
    // out of the comparison of order that follows.
    EXPECT_EQ(std::erase(milestones, "CANCELED FISH RUNNING"), 1U);
    EXPECT_EQ(milestones, (Lines{"CAST", "FISH BITE", "START FISH RUNNING", "CANCELED BITING", "RELEASE"}));
}

TEST_F(FishingCycleTest, ARunWithAFishAtNoSpeedEndsWithTheLossAndLeavesTheRodAtRest) {
    Open(MiniGame::Sticky);
    HookAFish();
    Step(30);
    // The run is under way when the factor drops to zero, and the frames after it let the rod
    // answer to a fish that makes no headway. The loss must still end the run and bring the
    // chain's weight back to exactly 0.
    fish->SetSpeedMultiplier(0);
    Step(30);
    mediator->ExecByKey(Turn::Release);
    Step(300);

    ExpectAtRest();
    EXPECT_EQ(Find<Engine::ChainConstraint>()->ChainRotationWeight(), 0);
    EXPECT_THAT(Milestones(), testing::Contains("CANCELED FISH RUNNING"));
}

TEST_F(FishingCycleTest, ASwellOfTheBendThatCannotBeTimedEndsAtOnceAndACancelledOneWhereItIs) {
    Open(MiniGame::Regular);
    const auto chain = Find<Engine::ChainConstraint>();
    const auto swell = [&](float time, CancellationToken token) {
        // The duration is handed over as a function, which may give a new answer while the swell
        // goes on; here it keeps to one value.
        const std::function<float()> getTime = [time] { return time; };
        return Game::Rod::IKExtensions::LerpChainRotationWeightWithDynamicTime(chain, getTime, 0, 0.4F, token);
    };
    for (const float time :
         {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 0.0F, -1.0F}) {
        // Without this reset the 0.4 left by the previous duration would satisfy the check by
        // itself.
        chain->SetChainRotationWeight(0);
        const Task<> lerp = swell(time, {});
        Step();
        EXPECT_TRUE(lerp.IsDone()) << time;
        EXPECT_FLOAT_EQ(chain->ChainRotationWeight(), 0.4F) << time;
    }

    chain->SetChainRotationWeight(0);
    const CancellationSource source;
    const Task<> lerp = swell(1, source.Token());
    // Ten frames bring a swell of duration 1 only part of the way, so the weight is above 0 when
    // it is cancelled.
    Step(10);
    source.Cancel();
    // Read before the next frame, which must end the task without moving the weight on to 0.4 or
    // back to 0.
    const float reached = chain->ChainRotationWeight();
    Step();
    EXPECT_TRUE(lerp.IsDone());
    EXPECT_GT(reached, 0);
    EXPECT_EQ(chain->ChainRotationWeight(), reached);
}

TEST_F(FishingCycleTest, ContentWithAFishThatCannotMoveIsRefused) {
    Open(MiniGame::Regular);
    // Each message has to name the file, the line and the field. Zero is refused like a negative
    // speed because the range starts at 0.001, and a missing speed is an error rather than a
    // default.
    const struct {
        bool isAsset;  // Else a template placed in the scene.
        const char* yaml;
        const char* message;
    } cases[] = {
        {false, "{components: {Trajectory: {Points: [[A, 1], [A, 0]]}}, children: [name: A]}",
         "Placed.yaml:1: Points: FishSpeed 0 is outside 0.001..100"},
        {false, "{components: {Trajectory: {Points: [[A, 1], [A]]}}, children: [name: A]}",
         "Placed.yaml:1: Points: lacks the required field FishSpeed"},
        {false, "components: {SurfaceSpawnPreset: {FishSpeed: -2}}",
         "Placed.yaml:1: FishSpeed: -2 is outside 0.001..100"},
        {true, "{asset: StickyFishingConfig, damagingSpeedMultiplier: 0, regularSpeedMultiplier: 1}",
         "Sticky.yaml:1: damagingSpeedMultiplier: 0 is outside 0.001..2"},
        {true, "{asset: StickyFishingConfig, damagingSpeedMultiplier: 1}",
         "Sticky.yaml:1: lacks the required field regularSpeedMultiplier"},
    };
    for (const auto& [isAsset, yaml, message] : cases) {
        // Handed to the matcher uncalled, since ThrowsMessage makes the call itself and catches
        // what it throws.
        const auto load = [&] {
            if (isAsset) {
                Engine::YamlAssets::Parse("Sticky.yaml", yaml);
            } else {
                Place(yaml);
            }
        };
        EXPECT_THAT(load, testing::ThrowsMessage<Engine::AssetError>(message));
    }
}

TEST_F(FishingCycleTest, ACastStraightAfterALossStillReachesTheWater) {
    Open(MiniGame::Sticky);
    HookAFish();
    Step(30);
    mediator->ExecByKey(Turn::Release);
    // Five frames are far fewer than the 300 other tests allow after a loss, so the new cast
    // begins soon after the release.
    Step(5);
    Await(player->RegisterCast());
    StepUntilTurn(Turn::FishStartBites);
    // Asking the spawner again gives the point of this cast, because no fish has been landed and
    // the path is still the first one.
    EXPECT_LT(glm::distance(rod->IKPos(), spawner->GetNextRandomPoint()), 0.5F);
}

TEST_F(FishingCycleTest, TheFishSwimsRoundItsPathAndHeedsTheSpeedFactorAtOnce) {
    Open(MiniGame::Sticky);
    // The path is fetched before the cast; with no catch yet, the cast uses the same one.
    const auto path = spawner->GetFishControlRndPoints(0);
    HookAFish();

    const auto stride = [&] {
        const Vector3 before = fish->Position();
        Step();
        return glm::distance(before, fish->Position());
    };
    const float regular = stride();
    // The fish starts at point 0 and swims to point 1 at the speed stored with point 1. A frame
    // lasts 0.02, so a speed of 3 would give a stride of 0.06.
    EXPECT_NEAR(regular, path[1].FishSpeed * 0.02F, 1e-3F);
    fish->SetSpeedMultiplier(2);
    EXPECT_NEAR(stride(), 2 * regular, 1e-3F);

    const float height = fish->Position().y;
    // Goes once round and one leg further: with four points the targets are 1, 2, 3, 0, 1, which
    // shows that the path closes and starts again.
    for (size_t leg = 1; leg <= path.size() + 1; ++leg) {
        const Vector3 point = path[leg % path.size()].Position;
        // The fish's own height replaces the point's, so only the horizontal distance counts. The
        // fish must end a frame on the point; passing near it is not enough.
        const auto arrived = [&] { return glm::distance(fish->Position(), Vector3(point.x, height, point.z)) < 1e-3F; };
        EXPECT_TRUE(StepUntil(arrived, 200)) << leg;
    }
}

TEST_F(FishingCycleTest, TheLineStaysInTheRingsWhileTheRodIsSteeredAndTrembles) {
    Open(MiniGame::Sticky);
    HookAFish();
    rod->EnableReelWobble();
    const auto& rings = Find<Game::Rod::RodRingsContainer>()->RingMarkers();
    for (int frame = 0; frame < 120; ++frame) {
        // The stick turns by 0.1 radians a frame, 12 radians in all, which is almost two full
        // circles and so covers every direction.
        const float turn = static_cast<float>(frame) * 0.1F;
        joystick->SetDirection({std::cos(turn), std::sin(turn)});
        Step();
        // An assertion that ends the test, so a fault is told once, with the first frame it shows
        // in, and not up to 120 times.
        ASSERT_EQ(LinePoint(1), rings.front()->RingPosition()) << frame;
        const float x = Find<Engine::Camera>()->WorldToScreenPoint(LinePoint(1)).x;
        ASSERT_TRUE(x > 0 && x < Engine::Screen::Size().x) << "The tip leaves the picture in frame " << frame;
    }
}

TEST_F(FishingCycleTest, PathsComeInOrderAtFirstAndThenOneIsDrawnForEachCast) {
    Open(MiniGame::Sticky);
    const auto paths = Engine::World::Current().FindAll<Game::Surface::Trajectory>();
    for (uint32_t catches = 0; catches < paths.size(); ++catches) {
        player->SetSuccessfulFishings(catches);
        // While there are fewer catches than paths, the number of catches is the index of the
        // path: none gives paths[0], two give paths[2].
        EXPECT_EQ(spawner->GetNextRandomPoint(), paths[catches]->Points.front().Point->Position());
        // The count asked for has no effect here; the path's own points come back, however many
        // there are.
        EXPECT_EQ(spawner->GetFishControlRndPoints(7).size(), paths[catches]->Points.size());
    }

    player->SetSuccessfulFishings(static_cast<uint32_t>(paths.size()));
    std::vector<Vector3> castPoints;
    for (int cast = 0; cast < 60; ++cast) {
        const Vector3 point = spawner->GetNextRandomPoint();
        // The order matters: GetNextRandomPoint draws the path and GetFishControlRndPoints keeps
        // to it. If the second call drew again, the fish could start away from where the hook
        // lands.
        ASSERT_EQ(spawner->GetFishControlRndPoints(7).front().Position, point);
        if (std::ranges::find(castPoints, point) == castPoints.end()) castPoints.push_back(point);
    }
    // Sixty casts make a path left out by chance very unlikely: with five paths and even draws, a
    // given one is missed about 1.5 times in a million.
    EXPECT_EQ(castPoints.size(), paths.size());
}

TEST_F(FishingCycleTest, CirclesLieStraightAheadOnTheWater) {
    Open(MiniGame::Regular);
    const auto preset = Place(R"(
components:
  SurfaceSpawnPreset: {Areas: [.], FishSpeed: 4}
  CastRadiusArea: {Center: [5, 0, 12], YSurface: 1, SpawnRadius: 3, CountPoints: 10.2}
)")
                            ->GetComponent<Game::Surface::SurfaceSpawnPreset>();

    std::set<float> distinct;
    // Far more points are asked for than there are spots, so that every spot turns up.
    for (const auto& [position, speed] : New<Service::RadiusFishingAreaSpawner>(preset)->GetFishControlRndPoints(200)) {
        // Measured from x = 0 although the centre has x = 5, and the height is the water level
        // although YSurface is 1: only the centre's depth and the radius count.
        EXPECT_LE(glm::distance(position, Vector3(0, position.y, 12)), 3);
        EXPECT_EQ(position.y, Game::Surface::WaterLevel);
        EXPECT_EQ(speed, 4);
        distinct.insert(position.x);
    }
    // A CountPoints of 10.2 gives 11 spots, so the fraction is rounded up.
    EXPECT_EQ(distinct.size(), 11U);

    preset->Areas.clear();
    EXPECT_THROW(New<Service::RadiusFishingAreaSpawner>(preset)->GetNextRandomPoint(), OutOfRangeError);
}

TEST_F(FishingCycleTest, TheRodStepsOnlySoFarAsideButTheHookFliesAllTheWay) {
    Open(MiniGame::Regular);
    const Vector3 target{-5, Game::Surface::WaterLevel, 12};
    Await(rod->Cast(target));
    // The target lies at x = -5, but the rod stops at -2; the hook covers the rest.
    EXPECT_NEAR(rod->Pos().x, -2, 1e-3F);
    EXPECT_LT(glm::distance(rod->IKPos(), target), 0.05F);
}

TEST_F(FishingCycleTest, EveryFishOfEveryLocationHasAModelThatHangsInView) {
    Open(MiniGame::Regular);
    const struct {
        const char* location;
        const char* models;
    } places[] = {{"MediterraneanSea", "Stages/MediterraneanFish"}, {"Hawaii", "Stages/HawaiiFish"}};
    for (const auto& [location, models] : places) {
        // Replaces the pool that Open made, as each location has its own set of models.
        pool = Instantiate(models)->GetComponent<Game::Fish::FishPool>();
        const auto content = Engine::Resources::Load<Scriptable::Element::FishingLocationSO>(
            std::string("DataObjects/Elements/Location/") + location);
        for (const auto& species : content->Fishes) {
            const std::string& name = species->FileName;
            pool->PrepareFishModel(name);
            Await(pool->ReleaseFishFromWater({0, -6.2F, 0}, Game::Rod::BasicDirections::Right, {}));
            const Vector3 mouth = Find<Engine::Camera>()->WorldToScreenPoint(pool->Fish->HookBone->Pos());
            // Dividing by the screen's size turns pixels into shares of the picture, so the bounds
            // hold at any resolution.
            const Engine::Vector2 place = Engine::Vector2(mouth) / Engine::Screen::Size();
            // Low enough for some line to show under the quest card, high enough for the tail to clear the popup.
            EXPECT_TRUE(place.x > 0.25F && place.x < 0.75F && place.y > 0.66F && place.y < 0.76F) << name;
        }
        EXPECT_THROW(pool->PrepareFishModel("Boot"), Extension::Exception::NubrelException);
    }
}

// The parameter is the number of frames played before the scene goes.
class VanishingTackleTest : public FishingCycleTest, public testing::WithParamInterface<int> {};

// One frame in each phase, from the sidestep before the throw to the end of the jump.
INSTANTIATE_TEST_SUITE_P(, VanishingTackleTest, testing::Values(5, 30, 60, 100, 150, 505, 560, 601, 620, 700, 725));

TEST_P(VanishingTackleTest, ASceneThatEndsInMidCastLeavesNoErrorAndNothingRunning) {
    Open(MiniGame::Sticky);
    // Counted after Open and before the cast, so coroutines that run all the time are not taken
    // for leftovers.
    const int idleCoroutines = Scheduler::CoroutineCount();
    Await(player->RegisterCast());
    for (int frame = 0; frame < GetParam(); ++frame) {
        // The keys are raised at fixed frames, whatever the fish is doing, so a parameter picks
        // the same phase in each run: 505 ends five frames after the hook-up, and 30 before any
        // key.
        if (frame == 500) mediator->ExecByKey(Turn::HookUp);
        if (frame == 600) mediator->ExecByKey(Turn::Catch);
        Step();
    }
    tackle->Destroy();
    pool->GetSceneObject().Destroy();
    // Gives the cancelled coroutines a few frames to unwind before they are counted.
    Step(5);
    EXPECT_EQ(Scheduler::CoroutineCount(), idleCoroutines);
}

}  // namespace
