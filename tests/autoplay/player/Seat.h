#pragma once

#include <functional>
#include <string>

#include "engine/platform/Host.h"

namespace Autoplay {

/// The place in front of the game: a finger, and time that passes on the virtual clock.
class Seat {
public:
    explicit Seat(Engine::Host& host) : _host(host) {}

    /// Runs one frame. Replace it to draw or time the frames too.
    std::function<void()> RunFrame = [this] { _host.Step(); };

    /// Called with a name when a screen or a phase of an attempt is at its most telling.
    std::function<void(const std::string&)> OnMoment;

    void Wait(int frames = 1);

    /// Fails, naming what it waited for, when two minutes of play pass without `condition` coming true.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition);

    void Moment(const std::string& name) const;

    /// A finger that is still down is lifted first.
    void Press(Engine::Vector2 position);
    void Move(Engine::Vector2 position);
    void Release();

    /// A press, a frame, a release and another frame.
    void Tap(Engine::Vector2 position);

private:
    Engine::Host& _host;
    Engine::Vector2 _finger{};
};

}  // namespace Autoplay
