#pragma once

#include <functional>

#include "core/extensions/animation/EasingFunction.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "runtime/Cancellation.h"
#include "runtime/Delegate.h"
#include "runtime/Task.h"

/// Tweens that take one step a frame, the first inside the call. Each step counts as one fixed time step towards the
/// duration `t`, whatever time has really passed. Cancelling ends a tween at its next step without an error; a target
/// that is destroyed under a tween that has not been cancelled fails it.
namespace Extension::AnimationAsync {

using EasingFunction::Ease;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

Task<> LerpMv(Ref<Transform> tr, float t, Vector3 init, Vector3 target, CancellationToken token);
Task<> LocalLerpMv(Ref<Transform> tr, float t, Vector3 init, Vector3 target, CancellationToken token);

/// Each step first calls `action(condition())`.
Task<> LerpMvConditional(Ref<Transform> tr, float t, Vector3 init, Vector3 target, Delegate<bool> action,
                         std::function<bool()> condition, CancellationToken token);

/// The duration is read anew at each step.
Task<> LerpMvWithDynamicTime(Ref<Transform> tr, std::function<float()> getTime, Vector3 init, Vector3 target,
                             Delegate<> onUpdate, CancellationToken token);

/// Along a quadratic curve with the control point `mid`. The last step may pass a little beyond `target`.
Task<> MoveByBezier(Ref<Transform> tr, Vector3 init, Vector3 mid, Vector3 target, float t, CancellationToken token);
Task<> EaseMoveByBezier(Ref<Transform> tr, Vector3 init, Vector3 mid, Vector3 target, float t, Ease ease,
                        CancellationToken token);

/// A curve that overshoots is cut off at either end.
Task<> LerpScale(Ref<Transform> tr, float t, Vector3 target, CancellationToken token, Ease ease = Ease::Linear);

/// `velocity` is in units a second; for 0 or less the tween ends at once.
Task<> VelocityMvTo(Ref<Transform> tr, float velocity, Vector3 target, CancellationToken token);

/// Unlike the other tweens, a cancelled fade jumps to its target.
Task<> Fade(Ref<Engine::CanvasGroup> group, float t, float target, CancellationToken token);
Task<> Fade(Ref<Engine::Graphic> graphic, float t, float alpha, CancellationToken token);

/// Turns by `angleStep` degrees at each step, about an axis in the object's own space.
Task<> RotateDuringTime(Ref<Transform> tr, Vector3 axis, float t, float angleStep, CancellationToken token);

Task<> SlerpRotate(Ref<Transform> tr, float t, Quaternion init, Quaternion target, CancellationToken token);
Task<> SlerpRotate(Ref<Transform> tr, float t, Quaternion init, Quaternion target, Delegate<> onUpdate,
                   CancellationToken token);
Task<> SlerpRotateDynamic(Ref<Transform> tr, float t, Quaternion init, std::function<Quaternion()> targetAccessor,
                          CancellationToken token);
Task<> SlerpRotateLocal(Ref<Transform> tr, float t, Quaternion init, Quaternion target, CancellationToken token);

}  // namespace Extension::AnimationAsync
