#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "runtime/TypeTable.h"

/// Space is left-handed: x right, y up, z forward. Angles are degrees. Screen positions are pixels from the
/// bottom-left. GLM leaves a default-constructed value unset, so always initialise: `Vector3 offset{};`.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Math {

inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Quaternion Identity{1, 0, 0, 0};

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

/// The inverse of `FromEuler`, each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);

/// A turn by `degrees` about `axis`, which need not be of unit length; identity about a zero axis.
Quaternion AngleAxis(float degrees, Vector3 axis);

/// The rotation whose forward axis is `forward` and whose up axis is nearest `up`; identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Up);

/// Along the shorter arc, with `fraction` clamped to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float fraction);

/// The unit vector, or zero for a vector no longer than 1e-5.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

}  // namespace Math
}  // namespace Engine

/// In data files these are lists: `[x, y, z]`.
void DescribeType(TypeTable<Engine::Vector2>& type);
void DescribeType(TypeTable<Engine::Vector3>& type);
void DescribeType(TypeTable<Engine::Vector4>& type);
