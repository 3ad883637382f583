/*
 * Plays the game from the command line without a person and turns the result into an exit code.
 * The options are parsed first, then signals are caught and the log is watched, and only then does
 * Play launch a run, send the random input and let the player make its casts. The run ends inside
 * Play, so errors logged while the game shuts down are counted too. One line of totals is printed
 * at the end, and the code is 0 only if no error was logged.
 */
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/platform/OffscreenDisplay.h"
#include "engine/platform/StopSignals.h"
#include "runtime/EngineLog.h"
#include "tests/autoplay/player/GameRun.h"
#include "tests/autoplay/player/Monkey.h"

namespace {

using Extension::ABTestCategory;

struct Options {
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    std::string category;
    int attempts = 10;
    int monkeyFrames = 0;
    std::filesystem::path shotsFolder;
    std::string holdAt;
};

/// Passes the log on, counts its errors, and counts it as one when a reward is paid without a catch to earn it.
class LogWatch {
public:
    LogWatch() {
        EngineLog::SetSink([this](EngineLog::Level level, std::string_view line) {
            EngineLog::Print(level, line);
            _errors += level == EngineLog::Level::Error;
            if (line.ends_with("-- CATCH")) _paid = false;
            // A quest line sets the flag and a catch clears it. The first quest after a catch
            // finds false and passes; a second one before the next catch finds true and is an
            // error. The flag starts as false, so one quest may complete before any catch.
            if (line.find("COMPLETED QUEST") != std::string_view::npos && std::exchange(_paid, true)) {
                EngineLog::Print(EngineLog::Level::Error, "A quest's reward was paid twice.");
                // Counted by hand, because Print writes the line without going through this sink.
                ++_errors;
            }
        });
    }
    // The sink holds a pointer to this object, so it has to be removed before the object is gone.
    ~LogWatch() { EngineLog::SetSink({}); }

    int Errors() const { return _errors; }

private:
    int _errors = 0;
    bool _paid = false;
};

/// Saves the first picture of each moment at each place.
class Photographer {
public:
    explicit Photographer(std::filesystem::path folder) : _folder(std::move(folder)) {
        std::filesystem::create_directories(_folder);
    }

    void Shoot(const std::string& moment) {
        const std::string name = Engine::World::Current().ActiveScene().Name() + "-" + moment;
        // The scene is part of the name, so the same moment is taken again at another place but
        // not twice at one.
        if (!_taken.insert(name).second) return;
        // The number is the size after the insertion: the first file starts with 01, and the names
        // sort in the order of shooting.
        _display.Capture().SavePng(_folder / fmt::format("{:02}-{}.png", _taken.size(), name));
    }

private:
    std::filesystem::path _folder;
    Engine::OffscreenDisplay _display;
    std::set<std::string> _taken;
};

void Play(const Options& options, Autoplay::Tally& tally) {
    std::optional<ABTestCategory> category;
    // The parser admits only A and B, so whatever is not A here is B. Without the option the
    // category stays unset.
    if (!options.category.empty()) category = options.category == "A" ? ABTestCategory::A : ABTestCategory::B;
    Autoplay::GameRun run(options.dataFolder, options.seed, category);

    std::optional<Photographer> photographer;
    if (!options.shotsFolder.empty()) {
        photographer.emplace(options.shotsFolder);
        run.seat.OnMoment = [&](const std::string& moment) { photographer->Shoot(moment); };
    }
    if (!options.holdAt.empty()) run.seat.HoldAt(options.holdAt);
    EngineLog::Guard([&] {
        try {
            Autoplay::PlayLikeAMonkey(run.seat, options.monkeyFrames, options.seed);
            // The player comes second and has to recover from whatever screen the random input
            // left open.
            run.player.Play(options.attempts);
        } catch (const Autoplay::Seat::Stopped&) {
            EngineLog::Info("Stopped by a signal.");
        }
    });
    tally = run.player.Score();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Plays the real game on a virtual clock, by looking at the screen and touching it.");
    command.add_option("--data-dir", options.dataFolder, "Where the saves go")->required();
    command.add_option("--seed", options.seed, "Seeds the game and the player");
    command.add_option("--category", options.category, "Forces the mini-game")->check(CLI::IsMember({"A", "B"}));
    command.add_option("--attempts", options.attempts, "How many casts to make");
    command.add_option("--monkey", options.monkeyFrames, "First sends this many frames of random input");
    command.add_option("--shots", options.shotsFolder, "Saves a picture of each screen and phase in this folder");
    command
        .add_option("--hold-at", options.holdAt,
                    "Holds the game still at the first moment of this name (as --shots names them), or after the "
                    "first frame that logs a line containing it, until SIGTERM or SIGINT")
        ->type_name("TEXT");
    CLI11_PARSE(command, argc, argv);

    // Like the game, a signal takes the orderly exit, at any time and not only when held.
    Engine::StopSignals::Catch();

    const LogWatch log;
    Autoplay::Tally tally;
    // Should Play end before its last line, the tally keeps its default values and the totals are
    // still printed.
    EngineLog::Guard([&] { Play(options, tally); });
    fmt::print("attempts={} catches={} quests={} purchases={} switches={} errors={}\n", tally.Attempts, tally.Catches,
               tally.Quests, tally.Purchases, tally.Switches, log.Errors());
    return log.Errors() == 0 ? 0 : 1;
}
