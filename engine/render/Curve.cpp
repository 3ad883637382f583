/*
 * Finds the first key beyond the place and blends from the key before it.
 */
#include "engine/render/Curve.h"

#include <algorithm>

namespace Engine {

void Curve::Describe(TypeTable<Curve>& type) {
    type.Field("keys", &Curve::Keys);
}

float Curve::Evaluate(float place) const {
    if (Keys.empty()) return 1;
    const auto next = std::find_if(Keys.begin(), Keys.end(), [place](Vector2 key) { return key.x > place; });
    if (next == Keys.begin()) return next->y;
    const Vector2 last = *(next - 1);
    if (next == Keys.end()) return last.y;
    // The divisor is above 0, since last.x <= place < next->x. Keys (0, 0.02) and (1, 0.01) give
    // 0.0175 at 0.25.
    return glm::mix(last.y, next->y, (place - last.x) / (next->x - last.x));
}

}  // namespace Engine
