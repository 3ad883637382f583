/*
 * Shows, moves and hides the model of one fish. `OnCreate` turns the list of landing places into a
 * lookup by rod side, which `PullUp` needs to find where the jump ends. `PullUp` and `MvToPlayer`
 * both activate the object and set an animator trigger before they await the movement; `Hide`
 * undoes the showing.
 */
#include "game/fish/FishModel.h"

#include "core/extensions/animation/AnimationAsync.h"
#include "game/rod/RaisedMidpoint.h"

namespace Game::Fish {
namespace {

using namespace Engine;
using namespace Extension;

constexpr Vector3 HidingPlace{0, -8, 0};
constexpr float SwimHeight = -3.4F;

// The animator's triggers.
constexpr const char* Pull = "Pull";
constexpr const char* Swim = "Swim";

}  // namespace

void FishModel::Describe(TypeTable<FishModel>& type) {
    type.Base<Engine::Component>();
    type.Field("Data", &FishModel::Data).Required();
    type.Field("screenPositions", &FishModel::_screenPositions);
    type.Field("animator", &FishModel::_animator).Required();
    type.Field("HookBone", &FishModel::HookBone).Required();
    type.Field("releaseDur", &FishModel::_releaseDur).Range(0, 4);
    type.Field("bezierT", &FishModel::_bezierT).Range(0, 1);
    type.Field("yMid", &FishModel::_yMid).Range(-10, 10);
    type.Field("ease", &FishModel::_ease);
}

// The type table fills a plain list, while `PullUp` looks places up by side, so the list is copied
// into a dictionary once.
void FishModel::OnCreate() {
    for (const auto& [side, position] : _screenPositions) _screenSidePosition.Add(side, position);
}

void FishModel::Hide() {
    GetSceneObject().SetActive(false);
    GetTransform().SetPosition(HidingPlace);
}

Task<> FishModel::PullUp(Vector3 initPos, Rod::BasicDirections side, CancellationToken token) {
    // Placed before it is activated, so that the model doesn't show up at its hiding place first.
    GetTransform().SetPosition(initPos);
    GetSceneObject().SetActive(true);
    const Vector3 end = _screenSidePosition.At(side);
    _animator->SetTrigger(Pull);
    const Vector3 mid = Rod::RaisedMidpoint(initPos, end, _bezierT, _yMid);
    co_await AnimationAsync::EaseMoveByBezier(&GetTransform(), initPos, mid, end, _releaseDur, _ease, token);
}

Task<> FishModel::MvToPlayer(float t, Vector3 init, Vector3 target, CancellationToken token) {
    // Both points are copies, so the caller's vectors keep their heights. A start of (2, 5, 7)
    // becomes (2, -3.4, 7).
    init.y = SwimHeight;
    target.y = SwimHeight;
    GetSceneObject().SetActive(true);
    _animator->SetTrigger(Swim);
    GetTransform().LookAt(target);
    co_await AnimationAsync::LerpMv(&GetTransform(), t, init, target, token);
}

}  // namespace Game::Fish
