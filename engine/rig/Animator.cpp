/*
 * Starting a trigger ties each swing of its clip to a bone and records that bone's rotation. Each
 * update puts the recorded rotations back and multiplies the swings on top. Stopping restores them
 * too, which has to come before the next clip records its own.
 */
#include "engine/rig/Animator.h"

#include <cstddef>
#include <utility>

#include "engine/scene/Time.h"

namespace Engine {

void Animator::Describe(TypeTable<Animator>& type) {
    type.Base<Component>();
    type.Field("triggers", &Animator::_triggers);
}

void Animator::SetTrigger(const std::string& trigger) {
    const std::shared_ptr<AnimationClip> clip = _triggers.At(trigger);
    Stop();
    if (!clip) return;

    // Filled aside and moved in once all bones are found, so a missing name leaves the animator
    // stopped, not half bound.
    std::vector<BoundBone> bones;
    for (const AnimationClip::Swing& swing : clip->Swings) {
        const Ref<Transform> bone = FindBone(swing.Bone);
        bones.push_back({bone, bone->LocalRotation()});
    }
    _bones = std::move(bones);
    _clip = clip;
}

void Animator::OnUpdate() {
    if (!_clip) return;
    _time += Time::DeltaTime();
    // Otherwise each frame's swing would pile up on the last. Swings that share a bone still
    // combine within the loop.
    RestoreBones();
    for (size_t i = 0; i < _bones.size(); ++i) {
        Transform& bone = *_bones[i].Bone;
        bone.SetLocalRotation(bone.LocalRotation() * _clip->Sample(_clip->Swings[i], _time));
    }
}

Ref<Transform> Animator::FindBone(const std::string& name) const {
    for (const Ref<Transform>& bone : GetSceneObject().GetComponentsInChildren<Transform>()) {
        if (bone->GetSceneObject().Name == name) return bone;
    }
    throw KeyNotFoundError("'" + GetSceneObject().Name + "' has no bone '" + name + "'.");
}

void Animator::RestoreBones() const {
    for (const auto& [bone, restRotation] : _bones) {
        if (bone) bone->SetLocalRotation(restRotation);
    }
}

void Animator::Stop() {
    RestoreBones();
    _bones.clear();
    _clip = nullptr;
    _time = 0;
}

}  // namespace Engine
