#pragma once

#include <cstdint>

#include "engine/scene/Transform.h"

namespace CustomExtension::VectorExtension {

using Engine::Vector2;
using Engine::Vector3;

enum class BasicDirections : int32_t { Forward, Back, Up, Bottom, Left, Right };

void DescribeType(TypeTable<BasicDirections>& type);

/// Each component c becomes a random number from -c to c.
Vector3 RandomRange(Vector3 vector);

Vector3 Clamp(Vector3 vector, float minValue, float maxValue);

/// A point of a quadratic curve, or with two control points of a cubic one. `t` is not clamped.
Vector3 BezierInterpolateV3(Vector3 p0, Vector3 c0, Vector3 p1, float t);
Vector2 BezierInterpolateV2(Vector2 p0, Vector2 c0, Vector2 p1, float t);
Vector3 BezierInterpolate4(Vector3 p0, Vector3 c0, Vector3 c1, Vector3 p1, float t);

/// The direction's unit vector, turned and scaled by the transform.
Vector3 SpaceVectorByDirection(const Engine::Transform& transform, BasicDirections dir);

}  // namespace CustomExtension::VectorExtension
