#pragma once

#include <functional>

#include "engine/rig/ChainConstraint.h"
#include "runtime/Task.h"

/// Tweens of a constraint's weights. They take no token: only the constraint's destruction ends one early.
namespace Game::Rod::IKExtensions {

/// With `t` of 0 or less these set nothing.
Task<> LerpConstrainWeight(Ref<Engine::ChainConstraint> constraint, float t, float init, float target);
Task<> LerpChainRotationWeight(Ref<Engine::ChainConstraint> constraint, float t, float init, float target);

/// Asks `getTime` for the whole duration at every step, and takes at least one.
Task<> LerpChainRotationWeightWithDynamicTime(Ref<Engine::ChainConstraint> constraint, std::function<float()> getTime,
                                              float init, float target);

}  // namespace Game::Rod::IKExtensions
