#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/Host.h"
#include "runtime/EngineLog.h"

namespace Autoplay {

/// The place in front of the game: a finger, and time that passes on the virtual clock.
class Seat {
public:
    /// Thrown from `Wait` and `Moment` once SIGINT or SIGTERM has arrived: the run ends where it stands.
    struct Stopped {};

    explicit Seat(Engine::Host& host) : _host(host) {}
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;
    ~Seat();

    /// Runs one frame. Replace it to draw or time the frames too.
    std::function<void()> RunFrame = [this] { _host.Step(); };

    /// Called with a name when a screen or a phase of an attempt is at its most telling.
    std::function<void(const std::string&)> OnMoment;

    void Wait(int frames = 1);

    /// Fails, naming what it waited for, when two minutes of play pass without `condition` coming true.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition);

    void Moment(const std::string& name);

    /// Holds the game still at the first moment of this name, or after the first frame that logs a line containing it,
    /// and says so on stdout with "holding at " and the text. Then it waits, without running frames, for SIGINT or
    /// SIGTERM. That lets a signal from outside find the game in a phase chosen beforehand. It watches the log through
    /// the current sink, which it passes every line and puts back when it goes. Call it once, with a text that is not
    /// empty.
    void HoldAt(std::string text);

    /// A finger that is still down is lifted first.
    void Press(Engine::Vector2 position);
    void Move(Engine::Vector2 position);
    void Release();

    /// A press, a frame, a release and another frame.
    void Tap(Engine::Vector2 position);

private:
    void Hold();

    Engine::Host& _host;
    Engine::Vector2 _finger{};
    std::string _holdAt;
    std::optional<EngineLog::Sink> _sink;  // The one that the hold's watch stands in front of.
    std::atomic<bool> _logged = false;     // Lines may come from the file worker.
};

}  // namespace Autoplay
