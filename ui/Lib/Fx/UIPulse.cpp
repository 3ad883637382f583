/*
 * Turns the time that has passed into a share of a cycle, and that into a scale, an angle and an
 * alpha between two ends each. `OnEnable` starts again from the phase and poses at once, so no
 * frame shows an old pose.
 */
#include "ui/Lib/Fx/UIPulse.h"

#include <cmath>
#include <numbers>

#include "core/extensions/utility/GraphicExtension.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace UI::Lib::Fx {

void UIPulse::Describe(TypeTable<UIPulse>& type) {
    type.Base<Engine::Component>();
    type.Field("period", &UIPulse::_period).Range(0.05, 600);
    type.Field("phase", &UIPulse::_phase).Range(0, 1);
    type.Field("returns", &UIPulse::_returns);
    type.Field("scale", &UIPulse::_scale);
    type.Field("angle", &UIPulse::_angle);
    type.Field("alpha", &UIPulse::_alpha).Range(0, 1);
}

void UIPulse::OnCreate() {
    // With equal ends the graphic stays null, and `Pose` then leaves its alpha as it is.
    if (_alpha.x != _alpha.y) _graphic = GetComponent<Engine::Graphic>();
}

void UIPulse::OnEnable() {
    _elapsed = _phase * _period;
    Pose();
}

void UIPulse::OnUpdate() {
    // The remainder carries over, so the rhythm does not drift: with a period of 1, 0.95 plus 0.1
    // goes on at 0.05.
    _elapsed = std::fmod(_elapsed + Engine::Time::DeltaTime(), _period);
    Pose();
}

void UIPulse::Pose() {
    const float cycle = _elapsed / _period;
    // The cosine gives 0 at the start, 0.5 at a quarter, 1 at half and 0 again at the end of the
    // cycle.
    const float fraction = _returns ? 0.5F - 0.5F * std::cos(2 * std::numbers::pi_v<float> * cycle) : cycle;
    const auto between = [fraction](Engine::Vector2 ends) { return std::lerp(ends.x, ends.y, fraction); };

    GetTransform().SetLocalScale(Engine::Vector3(between(_scale)));
    GetTransform().SetLocalRotation(Engine::Math::AngleAxis(between(_angle), Engine::Math::Forward));
    if (_graphic) Tamsk::Extensions::GraphicExtension::SetAlpha(*_graphic, between(_alpha));
}

}  // namespace UI::Lib::Fx
