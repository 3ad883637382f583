/*
 * Draws every number from one shared generator, created and seeded at the first draw. The integer
 * versions all end in the 32-bit one and the others in the draw from 0 to 1, so each draw moves
 * the same sequence on.
 */
#include "core/extensions/common/CustomRandom.h"

#include <chrono>
#include <random>

#include "runtime/Errors.h"

namespace Halvor::Common::CustomRandom {
namespace {

std::mt19937_64& Random() {
    static std::mt19937_64 random(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return random;
}

}  // namespace

int32_t RandomRange(int32_t min, int32_t max) {
    if (min > max) throw OutOfRangeError("The lower bound of a random range is above the upper.");
    // The distribution includes its upper bound, hence the 1 taken off: 1 and 7 give 1 to 6. Equal
    // bounds would reach it reversed, so they return early without a draw.
    return min == max ? min : std::uniform_int_distribution(min, max - 1)(Random());
}

int16_t RandomRange(int16_t min, int16_t max) {
    return static_cast<int16_t>(RandomRange(int32_t{min}, int32_t{max}));
}

uint8_t RandomRange(uint8_t min, uint8_t max) {
    return static_cast<uint8_t>(RandomRange(int32_t{min}, int32_t{max}));
}

int32_t Next(int32_t max) {
    // A negative `max` fails as a reversed range.
    return RandomRange(0, max);
}

double RandomRange() {
    return std::uniform_real_distribution(0.0, 1.0)(Random());
}

double RandomRange(double min, double max) {
    return (max - min) * RandomRange() + min;
}

double RandomRangeDouble(float min, float max) {
    return RandomRange() * (max - min) + min;
}

}  // namespace Halvor::Common::CustomRandom
