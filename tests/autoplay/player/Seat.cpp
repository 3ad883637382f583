/*
 * Runs the game frame by frame for a simulated finger, and turns a game that ends, stalls or is
 * told to stop into an exception. Frames pass through `Wait`, so its checks also cover `WaitUntil`
 * and `Tap`. `HoldAt` arms a hold, which then starts from `Moment` or from `Wait`, after a frame
 * that logged the text.
 */
#include "tests/autoplay/player/Seat.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "engine/platform/StopSignals.h"

namespace Autoplay {
namespace {

constexpr int Finger = 0;
// In frames: 120 seconds at 60 frames each, so 7200.
constexpr int Patience = 120 * 60;

}  // namespace

Seat::~Seat() {
    // The watch captures `this`, so it must leave the log before the seat is gone.
    if (_sink) EngineLog::SetSink(*_sink);
}

void Seat::Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        RunFrame();
        if (Engine::Application::Current().ExitStatus) throw Error("The game has ended the run.");
        if (_logged.exchange(false)) Hold();
        if (Engine::StopSignals::Arrived()) throw Stopped();
    }
}

void Seat::WaitUntil(const std::string& what, const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == Patience) throw Error("The game has stopped making progress: waited in vain for " + what + ".");
        Wait();
    }
}

void Seat::Moment(const std::string& name) {
    if (OnMoment) OnMoment(name);
    if (name == _holdAt) Hold();
}

void Seat::HoldAt(std::string text) {
    _holdAt = std::move(text);
    // The watch searches for its own copy of the text, because `Hold` empties `_holdAt`.
    _sink = EngineLog::SetSink([this, text = _holdAt](EngineLog::Level level, std::string_view line) {
        if (line.find(text) != std::string_view::npos) _logged = true;
        if (*_sink) {
            (*_sink)(level, line);
        } else {
            EngineLog::Print(level, line);
        }
    });
}

void Seat::Hold() {
    fmt::print("holding at {}\n", std::exchange(_holdAt, {}));
    std::fflush(stdout);
    while (!Engine::StopSignals::Arrived()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    throw Stopped();
}

void Seat::Press(Engine::Vector2 position) {
    Release();
    _finger = position;
    _host.Pointers().Press(Finger, _finger);
}

void Seat::Move(Engine::Vector2 position) {
    _finger = position;
    _host.Pointers().Move(Finger, _finger);
}

void Seat::Release() {
    _host.Pointers().Release(Finger, _finger);
}

void Seat::Tap(Engine::Vector2 position) {
    Press(position);
    Wait();
    Release();
    Wait();
}

}  // namespace Autoplay
