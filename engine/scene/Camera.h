#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// A perspective view along its transform's forward axis. The scene is drawn through a camera that is running.
class Camera : public Component {
public:
    static void Describe(TypeTable<Camera>& type);

    float FieldOfView = 55;  ///< Vertical, in degrees.
    /// Between these distances in front of the camera, in world units, things are drawn.
    float NearPlane = 0.3F;
    float FarPlane = 2000;

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    /// Pixels from the bottom-left in x and y; in z the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const;
};

}  // namespace Engine
