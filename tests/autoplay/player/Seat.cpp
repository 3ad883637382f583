#include "tests/autoplay/player/Seat.h"

namespace Autoplay {
namespace {

constexpr int Finger = 0;
constexpr int Patience = 120 * 60;

}  // namespace

void Seat::Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        RunFrame();
        if (Engine::Application::Current().ExitStatus) throw Error("The game has ended the run.");
    }
}

void Seat::WaitUntil(const std::string& what, const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == Patience) throw Error("The game has stopped making progress: waited in vain for " + what + ".");
        Wait();
    }
}

void Seat::Moment(const std::string& name) const {
    if (OnMoment) OnMoment(name);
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
