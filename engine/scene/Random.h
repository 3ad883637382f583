#pragma once

#include "engine/scene/Math.h"

/// Draws from the run's seeded generator, alike on every platform. Reversed bounds are taken in order.
namespace Engine::Random {

/// From 0 to 1, both included.
float Value();

/// Both ends included.
float Range(float min, float max);

/// The upper end is excluded; equal bounds give that bound.
int Range(int min, int max);

/// Uniform over the disc.
Vector2 InsideUnitCircle();

}  // namespace Engine::Random
