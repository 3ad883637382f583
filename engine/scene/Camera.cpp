/*
 * Builds the view and projection matrices from the transform, the lens settings and the screen's
 * size, and projects world points to pixels with them.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Screen.h"

namespace Engine {

void Camera::Describe(TypeTable<Camera>& type) {
    type.Base<Component>();
    type.Field("fieldOfView", &Camera::FieldOfView).Range(1, 179);
    type.Field("nearPlane", &Camera::NearPlane);
    type.Field("farPlane", &Camera::FarPlane);
}

Matrix4 Camera::ViewMatrix() const {
    return glm::inverse(GetTransform().LocalToWorld());
}

Matrix4 Camera::ProjectionMatrix() const {
    const Vector2 size = Screen::Size();
    return glm::perspectiveLH_NO(glm::radians(FieldOfView), size.x / size.y, NearPlane, FarPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector4 clip = ProjectionMatrix() * Vector4(GetTransform().InverseTransformPoint(point), 1);
    // Keeps the divisor off zero for points level with the camera, yet keeps its sign.
    const float depth = std::copysign(std::max(std::abs(clip.w), 1e-6F), clip.w);
    // The centre, 0 after the division, lands at half the screen size. In this projection `clip.w`
    // equals the distance ahead.
    return {(Vector2(clip) / depth + 1.0F) * 0.5F * Screen::Size(), clip.w};
}

}  // namespace Engine
