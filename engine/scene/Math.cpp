/*
 * Converts between Euler angles, axis turns, look directions and quaternions, and gives the type
 * tables the names and fields of the vector types. Angles leave through one wrap into [0, 360).
 * Directions pass through the three-component Normalized, whose zero result marks an input with no
 * usable direction.
 */
#include "engine/scene/Math.h"

#include <algorithm>
#include <cmath>

namespace Engine::Math {
namespace {

constexpr float Negligible = 1e-5F;

// Expects no less than -360 degrees, which the -180 to 180 of atan2 meets: -90 becomes 270, and
// 360 becomes 0.
float WrappedDegrees(float radians) {
    return std::fmod(glm::degrees(radians) + 360, 360.0F);
}

}  // namespace

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // The forward axis is (sin yaw cos pitch, -sin pitch, cos yaw cos pitch), so this is the size
    // of cos pitch. A pitch of 100 therefore comes back as 80, with yaw and roll half a turn on.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = WrappedDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 1e-4F) return {pitch, WrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrappedDegrees(std::atan2(axes[2].x, axes[2].z)), WrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3{} ? Identity : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3{}) return Identity;
    Vector3 x = Normalized(glm::cross(up, z));
    // An up parallel to forward gives no right axis. With both along Up the second try fails too,
    // and Right leaves an up axis of (0, 0, -1).
    if (x == Vector3{}) x = Normalized(glm::cross(Up, z));
    if (x == Vector3{}) x = Right;
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Slerp(Quaternion from, Quaternion to, float fraction) {
    // From 1 on, the target is returned exactly, without rounding from the interpolation.
    return fraction >= 1 ? to : glm::normalize(glm::slerp(from, to, std::max(fraction, 0.0F)));
}

Vector2 Normalized(Vector2 vector) {
    return Normalized(Vector3(vector, 0));
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > Negligible ? vector / length : Vector3{};
}

}  // namespace Engine::Math

void DescribeType(TypeTable<Engine::Vector2>& type) {
    type.Name("Vector2");
    type.Field("x", &Engine::Vector2::x);
    type.Field("y", &Engine::Vector2::y);
}

void DescribeType(TypeTable<Engine::Vector3>& type) {
    type.Name("Vector3");
    type.Field("x", &Engine::Vector3::x);
    type.Field("y", &Engine::Vector3::y);
    type.Field("z", &Engine::Vector3::z);
}

void DescribeType(TypeTable<Engine::Vector4>& type) {
    type.Name("Vector4");
    type.Field("x", &Engine::Vector4::x);
    type.Field("y", &Engine::Vector4::y);
    type.Field("z", &Engine::Vector4::z);
    type.Field("w", &Engine::Vector4::w);
}
