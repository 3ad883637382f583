/*
 * Offers random spread, clamping, Bezier curves and named directions. The curves come from
 * repeated linear blending: the cubic form blends its four points into three and passes them to
 * the quadratic form, which blends those into two and then one. The flat form borrows the
 * quadratic one with z at 0.
 */
#include "core/extensions/utility/VectorExtension.h"

#include <algorithm>

#include "engine/scene/Random.h"

namespace CustomExtension::VectorExtension {

namespace {

Vector3 Along(Vector3 from, Vector3 to, float t) {
    // `t` is not limited, so values outside 0 to 1 run on past the ends, and the curves inherit
    // this.
    return from + (to - from) * t;
}

Vector3 UnitVector(BasicDirections dir) {
    switch (dir) {
        case BasicDirections::Back: return -Engine::Math::Forward;
        case BasicDirections::Up: return Engine::Math::Up;
        case BasicDirections::Bottom: return -Engine::Math::Up;
        case BasicDirections::Left: return -Engine::Math::Right;
        case BasicDirections::Right: return Engine::Math::Right;
        // Serves Forward and any undeclared value. A new direction needs its own case here, or it
        // would silently point forward.
        default: return Engine::Math::Forward;
    }
}

}  // namespace

void DescribeType(TypeTable<BasicDirections>& type) {
    using enum BasicDirections;
    type.Values(
        {{"Forward", Forward}, {"Back", Back}, {"Up", Up}, {"Bottom", Bottom}, {"Left", Left}, {"Right", Right}});
}

Vector3 RandomRange(Vector3 vector) {
    // Each component is its own bound and is overwritten by its draw: 2 gives a number between -2
    // and 2.
    for (int axis = 0; axis < 3; ++axis) vector[axis] = Engine::Random::Range(-vector[axis], vector[axis]);
    return vector;
}

Vector3 Clamp(Vector3 vector, float minValue, float maxValue) {
    // The lower bound is tested first and wins if the bounds are crossed: 1 with bounds 5 and 3
    // gives 5.
    for (int axis = 0; axis < 3; ++axis)
        vector[axis] = vector[axis] < minValue ? minValue : std::min(vector[axis], maxValue);
    return vector;
}

Vector3 BezierInterpolateV3(Vector3 p0, Vector3 c0, Vector3 p1, float t) {
    // The control point pulls the curve without lying on it: 0, 4, 0 at 0.5 blends to 2 and 2,
    // then 2.
    return Along(Along(p0, c0, t), Along(c0, p1, t), t);
}

Vector2 BezierInterpolateV2(Vector2 p0, Vector2 c0, Vector2 p1, float t) {
    return BezierInterpolateV3({p0, 0}, {c0, 0}, {p1, 0}, t);
}

Vector3 BezierInterpolate4(Vector3 p0, Vector3 c0, Vector3 c1, Vector3 p1, float t) {
    return BezierInterpolateV3(Along(p0, c0, t), Along(c0, c1, t), Along(c1, p1, t), t);
}

Vector3 SpaceVectorByDirection(const Engine::Transform& transform, BasicDirections dir) {
    return transform.TransformVector(UnitVector(dir));
}

}  // namespace CustomExtension::VectorExtension
