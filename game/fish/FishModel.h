#pragma once

#include <memory>
#include <vector>

#include "core/extensions/animation/EasingFunction.h"
#include "engine/rig/Animator.h"
#include "game/content/FishSO.h"
#include "game/fish/FishHookBone.h"
#include "game/rod/ScreenSidePosition.h"
#include "runtime/Cancellation.h"
#include "runtime/Dictionary.h"
#include "runtime/Task.h"

namespace Game::Fish {

/// The animated model of one species, hidden under the water until that fish is caught.
class FishModel : public Engine::Component {
public:
    static void Describe(TypeTable<FishModel>& type);

    std::shared_ptr<Scriptable::Element::FishSO> Data;
    Ref<FishHookBone> HookBone;

    /// How long the jump takes, in seconds of tween time.
    float ReleaseDur() const { return _releaseDur; }

    void Hide();

    /// Jumps from `initPos` to the place for the rod's side, and stays there.
    /// Fails with `KeyNotFoundError` when that side has none.
    Task<> PullUp(Engine::Vector3 initPos, Rod::BasicDirections side, CancellationToken token);

    /// Swims at the surface from `init` to `target`, whose heights are ignored.
    Task<> MvToPlayer(float t, Engine::Vector3 init, Engine::Vector3 target, CancellationToken token);

protected:
    void OnCreate() override;

private:
    std::vector<Rod::ScreenSidePosition> _screenPositions;
    Ref<Engine::Animator> _animator;
    float _releaseDur = 0.5F;
    float _bezierT = 0.5F;
    float _yMid = 0.5F;
    Extension::EasingFunction::Ease _ease = Extension::EasingFunction::Ease::Linear;

    Dictionary<Rod::BasicDirections, Engine::Vector3> _screenSidePosition;
};

}  // namespace Game::Fish
