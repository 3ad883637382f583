#pragma once

#include <cstdint>
#include <vector>

/// Each call replaces the vibration that is running. On a device without a motor nothing is felt.
namespace Vibration {

/// One short pulse.
void Vibrate();

void Vibrate(int64_t milliseconds);

/// `pattern` holds pauses and pulses in turn, in milliseconds. After its end it goes on from the index `repeat`
/// until cancelled, or stops for -1. Any other index fails with `OutOfRangeError`.
void Vibrate(std::vector<int64_t> pattern, int repeat);

void Cancel();

bool HasVibrator();

}  // namespace Vibration
