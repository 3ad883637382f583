#pragma once

#include <cstdint>

#include "tests/autoplay/player/Seat.h"

namespace Autoplay {

/// Sends random taps, double taps, holds and drags for that many frames. Half of them aim at a button.
void PlayLikeAMonkey(Seat& seat, int frames, uint64_t seed);

}  // namespace Autoplay
