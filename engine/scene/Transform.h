#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {

/// Where a scene object is. Local values are relative to the parent; the others are in world space and always current.
class Transform : public Component {
public:
    static void Describe(TypeTable<Transform>& type);

    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position) { _localPosition = position; }

    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { _localRotation = rotation; }

    virtual Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }

    Vector3 Position() const;
    /// Does nothing below a parent that is scaled to zero.
    void SetPosition(Vector3 position);

    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    /// The product of the scales from the top down; exact when no scaled parent has a turned child.
    Vector3 WorldScale() const;

    /// Of the world rotation, each in [0, 360).
    Vector3 EulerAngles() const { return Math::ToEuler(Rotation()); }

    Vector3 Right() const { return Rotation() * Math::Right; }
    Vector3 Up() const { return Rotation() * Math::Up; }
    Vector3 Forward() const { return Rotation() * Math::Forward; }

    /// Turns about an axis given in the object's own space.
    void Rotate(Vector3 axis, float degrees);
    void LookAt(Vector3 point);

    Matrix4 LocalMatrix() const;
    Matrix4 LocalToWorld() const;

    /// From the object's own space to world space, with and without its position; and back.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformPoint(Vector3 point) const;

    /// Null at the top of a scene.
    Transform* Parent() const;

private:
    Vector3 _localPosition{};
    Quaternion _localRotation = Math::Identity;
    Vector3 _localScale{1};
};

}  // namespace Engine
