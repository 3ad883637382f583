#pragma once

#include <functional>

#include "engine/rig/ChainConstraint.h"
#include "runtime/Cancellation.h"
#include "runtime/Task.h"

/// Tweens of a constraint's weights. The constraint's destruction ends one early.
namespace Game::Rod::IKExtensions {

/// With `t` of 0 or less these set nothing.
Task<> LerpConstrainWeight(Ref<Engine::ChainConstraint> constraint, float t, float init, float target);
Task<> LerpChainRotationWeight(Ref<Engine::ChainConstraint> constraint, float t, float init, float target);

/// Asks `getTime` for the whole duration at every step, and takes at least one unless `token` is already cancelled.
/// A duration that is not a finite positive number, such as that of a leg at no speed, finishes it at once. Cancelling
/// `token` leaves the weight where it is.
Task<> LerpChainRotationWeightWithDynamicTime(Ref<Engine::ChainConstraint> constraint, std::function<float()> getTime,
                                              float init, float target, CancellationToken token);

}  // namespace Game::Rod::IKExtensions
