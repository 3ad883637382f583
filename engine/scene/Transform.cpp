/*
 * Stores a placement relative to the parent and derives world values on request by walking up the
 * hierarchy. Nothing is cached, so a change to a parent shows in the next query. Positions and
 * scales are read through the virtual getters, so a derived transform that computes them
 * differently is respected throughout.
 */
#include "engine/scene/Transform.h"

#include <cmath>

namespace Engine {

void Transform::Describe(TypeTable<Transform>& type) {
    type.Base<Component>();
    type.Field("position", &Transform::_localPosition);
    // Data files hold Euler degrees, while the field is a quaternion; both directions convert
    // here.
    type.Property(
        "rotation", [](const Transform& self) { return Math::ToEuler(self._localRotation); },
        [](Transform& self, Vector3 degrees) { self._localRotation = Math::FromEuler(degrees); });
    type.Field("scale", &Transform::_localScale);
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    const Vector3 local = parent ? parent->InverseTransformPoint(position) : position;
    // Dividing by a zero scale gives infinity or NaN, and either one in a single component makes
    // the sum non-finite.
    if (std::isfinite(local.x + local.y + local.z)) SetLocalPosition(local);
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left. The
    // conjugate is the inverse only for unit quaternions.
    _localRotation = parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation;
}

Vector3 Transform::WorldScale() const {
    const Transform* parent = Parent();
    return parent ? parent->WorldScale() * LocalScale() : LocalScale();
}

void Transform::Rotate(Vector3 axis, float degrees) {
    // Multiplying on the right applies the turn in the object's own space; normalising keeps
    // rounding errors from building up over repeated turns.
    _localRotation = glm::normalize(_localRotation * Math::AngleAxis(degrees, axis));
}

void Transform::LookAt(Vector3 point) {
    SetRotation(Math::LookRotation(point - Position()));
}

Matrix4 Transform::LocalMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const Vector3 scale = LocalScale();
    // The columns are the scaled axes and then the position, equal to scaling, turning and moving
    // in that order.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(LocalPosition(), 1)};
}

Matrix4 Transform::LocalToWorld() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    for (const Transform* space = this; space; space = space->Parent()) {
        // Scale, turn, move, one level at a time. With scale 2, a 90 degree yaw and position (0,
        // 5, 0), the point (1, 0, 0) becomes (0, 5, -2).
        point = space->LocalPosition() + space->_localRotation * (space->LocalScale() * point);
    }
    return point;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    // The zero fourth component cancels the position column.
    return LocalToWorld() * Vector4(vector, 0);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // The outermost parent must be undone first, so the recursion runs before this level's own
    // step.
    if (const Transform* parent = Parent()) point = parent->InverseTransformPoint(point);
    return (glm::conjugate(_localRotation) * (point - LocalPosition())) / LocalScale();
}

Transform* Transform::Parent() const {
    const SceneObject* parent = GetSceneObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

}  // namespace Engine
