/*
 * Plays whole games through the simulated player and checks progress, recovery from random input,
 * and shutdown at many points. The shutdown tests throw `Quit` from inside a run, so that
 * unwinding destroys the game wherever it stands. `QuitDuring` then looks for the closing log line
 * and for leftover coroutines.
 */
#include <algorithm>
#include <memory>

#include <gmock/gmock.h>

#include "tests/autoplay/player/GameRun.h"
#include "tests/autoplay/player/Monkey.h"
#include "tests/support/common/LogCapture.h"
#include "tests/support/common/TempFolder.h"

namespace Autoplay {
namespace {

using Extension::ABTestCategory;

struct Quit {};

/// Whole runs of the game, in each category. Any error in the log fails them.
class PlayTest : public testing::TestWithParam<ABTestCategory> {
protected:
    // Launches within one test share the data folder, so a later run starts from what the earlier
    // ones saved.
    std::unique_ptr<GameRun> Launch(uint64_t seed = 1) const {
        return std::make_unique<GameRun>(data.Path(), seed, GetParam());
    }

    /// Every text that the display shows.
    static std::vector<std::string> Display() { return Sight::Texts(Sight::Screen("Hud")); }

    /// Takes the orderly exit wherever `play` throws `Quit`, and expects the play session to be closed.
    template <class Play>
    void QuitDuring(Play play) {
        // The log spans all runs of a test, so only the difference counts.
        const auto closings = [&] { return std::ranges::count_if(log.Lines(), IsClosing); };
        const auto before = closings();
        // The run is a temporary of this expression: the exception destroys it before the closings
        // are counted again.
        EXPECT_THROW(play(*Launch()), Quit);
        EXPECT_EQ(closings(), before + 1);
        EXPECT_EQ(Scheduler::CoroutineCount(), 0);
    }

    static bool IsClosing(const std::string& line) { return line.starts_with("Play session time"); }

    LogCapture log;
    TempFolder data;
};

TEST_P(PlayTest, SixtyAttemptsReachHawaiiAndTheNextStartFindsEverythingAsItWasLeft) {
    auto run = Launch();
    run->player.Play(60);
    const Tally score = run->player.Score();
    // 60 attempts less 60 / 5 lost ones leaves 48.
    EXPECT_EQ(score.Catches, 48) << "The player loses every fifth fish on purpose, and no other.";
    EXPECT_GE(score.Quests, 4);
    EXPECT_GE(score.Purchases, 4);
    EXPECT_GE(score.Switches, 2);
    const std::vector<std::string> left = Display();

    // Assigning directly would start the second game while the first was still alive.
    run.reset();
    run = Launch();
    run->player.Settle();
    EXPECT_EQ(Display(), left);
}

TEST_P(PlayTest, RandomInputLeadsToNoDeadEnd) {
    const auto run = Launch(7);
    PlayLikeAMonkey(run->seat, 8000, 7);
    run->player.Play(1);
    EXPECT_GE(run->player.Score().Catches, 1);
}

TEST_P(PlayTest, ExitIsCleanInEveryPhaseOfAnAttempt) {
    for (const std::string phase : {"Title", "NewQuestPopup", "Flight", "Waiting", "Bite", "Fight", "ReelingIn",
                                    "CastResultPopup", "Lost", "Shop"}) {
        SCOPED_TRACE(phase);
        QuitDuring([&](GameRun& run) {
            // The throw passes from the seat through the player. A phase that never comes up lets
            // `Play` return, which fails the expectation of `Quit`.
            run.seat.OnMoment = [&](const std::string& moment) {
                if (moment == phase) throw Quit();
            };
            run.player.Play(3);
        });
    }
}

TEST_P(PlayTest, ExitIsCleanThroughoutASceneSwitch) {
    // Each category takes every other one of the frames tried.
    for (int frames = GetParam() == ABTestCategory::A ? 1 : 3; frames < 36; frames += 4) {
        // Category A tries 1, 5, 9 and so on up to 33, and B 3, 7, 11 up to 35.
        SCOPED_TRACE(frames);
        QuitDuring([&](GameRun& run) {
            run.seat.WaitUntil("the title", [] { return static_cast<bool>(Sight::Screen("BootView")); });
            run.seat.Tap({100, 100});
            // The tap has already run two frames, so the exit comes `frames` + 2 frames after the
            // press.
            run.seat.Wait(frames);
            throw Quit();
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Category, PlayTest, testing::Values(ABTestCategory::A, ABTestCategory::B),
                         [](const auto& each) { return ToText(each.param); });

}  // namespace
}  // namespace Autoplay
