#pragma once

#include <cstdint>

#include "core/mvvm/BaseViewMediator.h"

namespace Mediator {

enum class SceneMediationKey : int32_t { SceneLoad };

inline void DescribeType(TypeTable<SceneMediationKey>& type) {
    type.Values({{"SceneLoad", SceneMediationKey::SceneLoad}});
}

/// Tells the loading screen to switch to the scene of the player's location.
class SwitchSceneMediator : public Halvor::MvvM::Mediator::BaseViewMediator<SceneMediationKey> {};

}  // namespace Mediator
