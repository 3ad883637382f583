#pragma once

#include <cstdint>

/// Random numbers for the packages, from one generator seeded by the clock. Main thread only.
/// Game play draws from `Engine::Random` instead, which can be given a seed.
namespace Halvor::Common::CustomRandom {

/// From `min` up to but not including `max`; `min` when the two are equal. Fails with `OutOfRangeError` when reversed.
int32_t RandomRange(int32_t min, int32_t max);
int16_t RandomRange(int16_t min, int16_t max);
uint8_t RandomRange(uint8_t min, uint8_t max);

/// `RandomRange(0, max)`.
int32_t Next(int32_t max);

/// From 0 up to but not including 1.
double RandomRange();

/// The same, scaled to the bounds, which may be reversed.
double RandomRange(double min, double max);
double RandomRangeDouble(float min, float max);

}  // namespace Halvor::Common::CustomRandom
