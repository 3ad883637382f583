/*
 * Judges a pull by the angle between the stick and the fish's heading, and turns the answer into
 * one of two configured multipliers. Lengths play no part, since both directions are normalized
 * first.
 */
#include "ui/Mvvm/FishingProcess/StickyView/StepDamageCalculator.h"

#include <cmath>
#include <utility>

namespace UI::Mvvm::FishingProcess::StickyView {

using Engine::Vector2;

// The configured angle is the whole opening of the cone, so half is compared: 90 degrees gives cos
// 45, about 0.707. It is read once, here.
StepDamageCalculator::StepDamageCalculator(std::shared_ptr<Data::Config::IStickyFishingConfig> config)
    : _config(std::move(config)), _thresholdCos(std::cos(glm::radians(_config->ThresholdAngle()) * 0.5F)) {}

void StepDamageCalculator::Describe(TypeTable<StepDamageCalculator>& type) {
    type.Implements<IDamageCalculator>();
}

float StepDamageCalculator::CalculateDamageMultiplier(Vector2 fishDirection, Vector2 rodDirection) const {
    return IsInArea(fishDirection, rodDirection) ? _config->MaxDamageMultiplier() : _config->MinDamageMultiplier();
}

bool StepDamageCalculator::IsInArea(Vector2 fishDirection, Vector2 rodDirection) const {
    const Vector2 fish = Engine::Math::Normalized(_config->UseOppositeFishDirection() ? -fishDirection : fishDirection);
    const Vector2 rod = Engine::Math::Normalized(rodDirection);
    // A centred stick is never inside, even when the cone is so wide that a dot product of 0 would
    // pass.
    return rod != Vector2(0) && glm::dot(rod, fish) >= _thresholdCos;
}

}  // namespace UI::Mvvm::FishingProcess::StickyView
