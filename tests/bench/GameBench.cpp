#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/extensions/animation/AnimationAsync.h"
#include "core/extensions/game/CommonExtensions.h"
#include "engine/platform/OffscreenDisplay.h"
#include "runtime/EngineLog.h"
#include "runtime/ProcessMemory.h"
#include "tests/autoplay/player/GameRun.h"
#include "tests/support/common/TempFolder.h"

namespace {

using Autoplay::GameRun;
using Jobs = Scheduler::Jobs;
using Clock = std::chrono::steady_clock;

// As the game does before its first thread.
[[maybe_unused]] const bool FewHeaps = (ProcessMemory::UseFewHeaps(), true);

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Megabytes() {
    return static_cast<double>(ProcessMemory::ResidentBytes().value_or(0)) / (1 << 20);
}

/// A new game of the joystick category, which logs only its errors, and times each of its frames.
class TimedGame {
public:
    /// A `paced` frame that is done early waits for the rest of its sixtieth of a second.
    explicit TimedGame(bool drawn, bool paced = false) {
        EngineLog::SetSink([](EngineLog::Level level, std::string_view line) {
            if (level == EngineLog::Level::Error) EngineLog::Print(level, line);
        });
        // Saves go to the worker, as they do in a window.
        _run.emplace(_data.Path(), 1, Extension::ABTestCategory::A, drawn ? Jobs::OnWorker : Jobs::InLockstep);
        if (drawn) _display.emplace();
        _run->seat.RunFrame = [this, paced] {
            const Clock::time_point start = Clock::now();
            _run->host.Step();
            if (_display) _display->Draw();
            _frames.push_back(SecondsSince(start));
            if (paced) std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / 60));
        };
    }

    GameRun* operator->() { return &*_run; }

    /// Whether the last frame was left black, as the first ones are while the GL driver readies its programs.
    bool IsBlank() const { return _display && _display->IsWarmingUp(); }

    /// Plays on until frames are drawn.
    void WaitUntilDrawn() {
        _run->seat.WaitUntil("the first drawn frame", [this] { return !IsBlank(); });
    }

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
        game.WaitUntilDrawn();
        const std::vector<double> frames = game.FramesOf([&] { game->player.Play(3); });
        state.SetIterationTime(frames.back());
        state.counters["frames"] = static_cast<double>(frames.size());
        state.counters["over16ms"] = static_cast<double>(frames.end() - std::ranges::upper_bound(frames, 0.016));
        state.counters["MB"] = Megabytes();
    }
}

/// The time is from launch to the title, on a first start, with frames paced as a window paces them.
void Launch(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        TimedGame game(true, true);
        const auto waitUntilShown = [&](const std::string& screen) {
            game->seat.WaitUntil(screen, [&] { return Autoplay::Sight::Screen(screen) && !game.IsBlank(); });
        };
        waitUntilShown("BootView");
        state.SetIterationTime(SecondsSince(start));
        game->seat.Wait(60);
        game->seat.Press({100, 100});
        game->seat.Release();
        const Clock::time_point tap = Clock::now();
        waitUntilShown("Hud");
        state.counters["tapToPlayable"] = SecondsSince(tap);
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
