/*
 * Turns draws from the application's generator into fractions, ranges and points; each draw moves
 * on the sequence that later calls see.
 */
#include "engine/scene/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/scene/Application.h"

namespace Engine::Random {

float Value() {
    constexpr uint32_t Largest = (1U << 24) - 1;  // A float holds every whole number up to here.
    return static_cast<float>(Application::Current().Generator() & Largest) / Largest;
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Range(int min, int max) {
    if (min == max) return min;
    const int64_t low = std::min(min, max);
    // 64 bits hold even the widest int span. Range(5, 2) has low 2 and span 3, giving 2 to 4.
    const auto span = static_cast<uint64_t>(std::max(min, max) - low);
    return static_cast<int>(low + static_cast<int64_t>(Application::Current().Generator() % span));
}

Vector2 InsideUnitCircle() {
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    const float angle = glm::radians(360.0F) * Value();
    return radius * Vector2(std::cos(angle), std::sin(angle));
}

}  // namespace Engine::Random
