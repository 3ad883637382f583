#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/extensions/animation/AnimationAsync.h"
#include "core/extensions/game/CommonExtensions.h"
#include "engine/platform/OffscreenDisplay.h"
#include "engine/platform/ProcessMemory.h"
#include "runtime/EngineLog.h"
#include "tests/autoplay/player/GameRun.h"
#include "tests/support/common/TempFolder.h"

namespace {

using Autoplay::GameRun;
using Jobs = Scheduler::Jobs;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Megabytes() {
    return static_cast<double>(Engine::ProcessMemory::ResidentBytes().value_or(0)) / (1 << 20);
}

/// A new game of the joystick category, which logs only its errors, and times each of its frames.
class TimedGame {
public:
    explicit TimedGame(bool drawn) {
        EngineLog::SetSink([](EngineLog::Level level, std::string_view line) {
            if (level == EngineLog::Level::Error) EngineLog::Print(level, line);
        });
        // Saves go to the worker, as they do in a window.
        _run.emplace(_data.Path(), 1, Extension::ABTestCategory::A, drawn ? Jobs::OnWorker : Jobs::InLockstep);
        if (drawn) _display.emplace();
        _run->seat.RunFrame = [this] {
            const Clock::time_point start = Clock::now();
            _run->host.Step();
            if (_display) _display->Draw();
            _frames.push_back(SecondsSince(start));
        };
    }

    GameRun* operator->() { return &*_run; }

    /// Draws each frame from now on.
    void StartDrawing() {
        if (!_display) _display.emplace();
    }

    /// The seconds that each frame of `play` took, shortest first.
    template <class Play>
    std::vector<double> FramesOf(Play play) {
        _frames.clear();
        play();
        std::ranges::sort(_frames);
        return _frames;
    }

private:
    TempFolder _data;
    std::optional<GameRun> _run;
    std::optional<Engine::OffscreenDisplay> _display;
    std::vector<double> _frames;
};

/// The time is that of the median frame of a fight.
void Fight(benchmark::State& state, bool drawn) {
    TimedGame game(drawn);
    for (auto _ : state) {
        game->player.Settle();
        game->player.CastAndHook();
        const std::vector<double> frames = game.FramesOf([&] { game->player.Fight(true); });
        state.SetIterationTime(frames[frames.size() / 2]);
    }
}

void FrameLogic(benchmark::State& state) {
    Fight(state, false);
}

void FrameDrawn(benchmark::State& state) {
    Fight(state, true);
}

/// The slowest frame of the first three attempts, with their saves, popups and a visit to the shop.
void SlowestFrame(benchmark::State& state) {
    for (auto _ : state) {
        TimedGame game(true);
        game->player.Settle();
        const std::vector<double> frames = game.FramesOf([&] { game->player.Play(3); });
        state.SetIterationTime(frames.back());
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["over16ms"] = static_cast<double>(frames.end() - std::ranges::upper_bound(frames, 0.016));
        state.counters["MB"] = Megabytes();
    }
}

/// The time is from launch to the title, on a first start. Frames count as a window would pace them.
void Launch(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        TimedGame game(true);
        const double setUp = SecondsSince(start);
        const auto secondsUntil = [&](const std::string& screen) {
            const auto isUp = [&] { return static_cast<bool>(Autoplay::Sight::Screen(screen)); };
            double seconds = 0;
            for (const double frame : game.FramesOf([&] { game->seat.WaitUntil(screen, isUp); })) {
                seconds += std::max(frame, 1.0 / 60);
            }
            return seconds;
        };
        state.SetIterationTime(setUp + secondsUntil("BootView"));
        game->seat.Wait(60);
        game->seat.Press({100, 100});
        game->seat.Release();
        state.counters["tapToPlayable"] = secondsUntil("Hud");
    }
}

/// Memory after the first 10 scene switches and after 200 more. The way to the second place is played undrawn.
void Switches(benchmark::State& state, bool drawn) {
    TimedGame game(false);
    game->player.Play(30);
    if (drawn) game.StartDrawing();
    const auto travel = [&](int journeys) {
        for (int i = 0; i < journeys; ++i) game.FramesOf([&] { game->player.Travel(); });
    };
    travel(10);
    state.counters["MBbefore"] = Megabytes();
    const int before = game->player.Score().Switches;
    for (auto _ : state) travel(1);
    state.counters["MBafter"] = Megabytes();
    state.counters["switches"] = game->player.Score().Switches - before;
}

void SceneSwitches(benchmark::State& state) {
    Switches(state, false);
}

void SceneSwitchesDrawn(benchmark::State& state) {
    Switches(state, true);
}

/// One frame of that many tweens.
void Tweens(benchmark::State& state) {
    Engine::Host host({});
    Extension::CommonExtensions::SetApplicationFrameRate();
    for (int i = 0; i < state.range(); ++i) {
        Extension::AnimationAsync::LerpMv(&Engine::SceneObject::Create("Mover")->GetTransform(), 1e9F, {}, {1, 1, 1},
                                          {});
    }
    for (auto _ : state) host.Step();
    state.SetItemsProcessed(state.iterations() * state.range());
}

}  // namespace

BENCHMARK(Launch)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameLogic)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameDrawn)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SlowestFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneSwitches)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(SceneSwitchesDrawn)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(Tweens)->RangeMultiplier(10)->Range(10, 10'000)->Unit(benchmark::kMicrosecond);
