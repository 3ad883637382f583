/*
 * Bends a chain of bones about a single axis until its tip points at the target. Creation walks
 * from the tip up to the root and gives each joint a share of the bend. Each late update restores
 * the rest pose, finds the axis and the angle to the target, solves for the total bend and turns
 * the joints from the root outwards. The solver measures the bones as they stand, so the rest pose
 * must be back before it runs.
 */
#include "engine/rig/ChainConstraint.h"

#include <cmath>
#include <cstddef>

#include "runtime/Errors.h"

namespace Engine {
namespace {

// Further than this the chain would curl back on itself, and more bend would no longer bring the tip round.
constexpr float MaxBendDegrees = 200;
// Sixteen halvings narrow 200 degrees down to about 0.003.
constexpr int SolverSteps = 16;

// From -180 to 180, positive for a turn about `axis`, which must have unit length and stand at
// right angles to both directions.
float SignedDegrees(Vector3 from, Vector3 to, Vector3 axis) {
    return glm::degrees(std::atan2(glm::dot(glm::cross(from, to), axis), glm::dot(from, to)));
}

}  // namespace

void ChainConstraint::Describe(TypeTable<ChainConstraint>& type) {
    type.Base<Component>();
    type.Field("root", &ChainConstraint::_root).Required();
    type.Field("tip", &ChainConstraint::_tip).Required();
    type.Field("target", &ChainConstraint::_target).Required();
    type.Field("weight", &ChainConstraint::_weight).Range(0, 1);
    type.Field("chainRotationWeight", &ChainConstraint::_chainRotationWeight).Range(0, 1);
    type.Field("taper", &ChainConstraint::_taper).Range(0, 4);
}

void ChainConstraint::OnCreate() {
    _rig = GetSceneObject().GetComponentInParents<Rig>();

    std::vector<Transform*> bones;
    for (Transform* bone = _tip->Parent(); bones.empty() || bones.back() != _root.Get(); bone = bone->Parent()) {
        if (!bone)
            throw InvalidOperationError("The tip of the chain on '" + GetSceneObject().Name +
                                        "' is not below its root.");
        bones.push_back(bone);
    }

    float total = 0;
    for (auto bone = bones.rbegin(); bone != bones.rend(); ++bone) {
        // Counts from 1 at the root. Three joints with a taper of 1 get 1, 2 and 3, hence shares
        // of 1/6, 1/3 and 1/2.
        const float suppleness = std::pow(static_cast<float>(_joints.size() + 1), _taper);
        _joints.push_back({*bone, (*bone)->LocalRotation(), suppleness});
        total += suppleness;
    }
    for (Joint& joint : _joints) joint.Share /= total;
}

void ChainConstraint::OnLateUpdate() {
    // Comes before the checks, so that a chain at no strength rests instead of keeping its last
    // bend.
    for (const Joint& joint : _joints) joint.Bone->SetLocalRotation(joint.RestRotation);
    if (_joints.empty() || !_target || Strength() <= 0) return;

    const Vector3 origin = _root->Position();
    const Vector3 toTip = Math::Normalized(_tip->Position() - origin);
    const Vector3 toTarget = Math::Normalized(_target->Position() - origin);
    const Vector3 axis = Math::Normalized(glm::cross(toTip, toTarget));
    // The cross product vanishes when tip and target lie in line with the root, which leaves no
    // axis to bend about.
    if (axis == Vector3{}) return;

    const float bend = SolveBend(axis, SignedDegrees(toTip, toTarget, axis)) * Strength();
    for (const Joint& joint : _joints) {
        // Turning a joint carries those below it along, so the turns add up down the chain, just
        // as `turned` does in the solver: a bend of 60 with the shares 1/6, 1/3 and 1/2 turns the
        // segments by 10, 30 and 60 degrees.
        joint.Bone->SetRotation(Math::AngleAxis(bend * joint.Share, axis) * joint.Bone->Rotation());
    }
}

float ChainConstraint::Strength() const {
    return (_rig ? _rig->Weight() : 1) * _weight * _chainRotationWeight;
}

float ChainConstraint::SolveBend(Vector3 axis, float degreesToTarget) const {
    std::vector<Vector3> segments;
    for (size_t i = 0; i < _joints.size(); ++i) {
        const Transform& end = i + 1 < _joints.size() ? *_joints[i + 1].Bone : *_tip;
        segments.push_back(end.Position() - _joints[i].Bone->Position());
    }

    const auto chordAt = [&](float bend) {
        Vector3 chord{};
        float turned = 0;
        for (size_t i = 0; i < segments.size(); ++i) {
            turned += bend * _joints[i].Share;
            chord += Math::AngleAxis(turned, axis) * segments[i];
        }
        return chord;
    };

    // The line from root to tip turns steadily with the bend, so halving the range finds the one that aims it.
    const Vector3 restChord = chordAt(0);
    float low = 0;
    float high = MaxBendDegrees;
    for (int step = 0; step < SolverSteps; ++step) {
        const float bend = (low + high) / 2;
        const float turned = SignedDegrees(restChord, chordAt(bend), axis);
        (turned >= 0 && turned < degreesToTarget ? low : high) = bend;
    }
    return low;
}

}  // namespace Engine
