#include "core/extensions/game/Vibration.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/scene/Haptics.h"
#include "runtime/Scheduler.h"

namespace Vibration {

namespace {

constexpr int64_t ShortPulse = 100;

/// Counts the calls, so that a pattern can tell when it has been replaced.
int latestCall = 0;

AsyncHandler Play(std::vector<int64_t> pattern, int repeat, int call) {
    size_t index = 0;
    while (index < pattern.size() && call == latestCall) {
        if (index % 2 == 1) Engine::Haptics::Vibrate(pattern[index]);
        // At least a moment, or a repeating pattern of zeros would never let the frame go on.
        co_await Delay(static_cast<double>(std::max<int64_t>(pattern[index], 1)) / 1000);
        if (++index == pattern.size() && repeat >= 0) index = static_cast<size_t>(repeat);
    }
}

}  // namespace

void Vibrate() {
    Vibrate(ShortPulse);
}

void Vibrate(int64_t milliseconds) {
    ++latestCall;
    Engine::Haptics::Vibrate(milliseconds);
}

void Vibrate(std::vector<int64_t> pattern, int repeat) {
    if (repeat < -1 || repeat >= std::ssize(pattern)) throw OutOfRangeError("The repeat index is outside the pattern.");
    Play(std::move(pattern), repeat, ++latestCall);
}

void Cancel() {
    ++latestCall;
    Engine::Haptics::Cancel();
}

bool HasVibrator() {
    return true;
}

}  // namespace Vibration
