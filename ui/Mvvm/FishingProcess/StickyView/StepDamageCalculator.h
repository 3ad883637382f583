#pragma once

#include <memory>

#include "engine/scene/Math.h"
#include "game/settings/IStickyFishingConfig.h"
#include "ui/Mvvm/FishingProcess/StickyView/IDamageCalculator.h"

namespace UI::Mvvm::FishingProcess::StickyView {

/// Gives the greatest damage anywhere inside a cone around the fish's heading, and the least outside it.
class StepDamageCalculator : public Object, public IDamageCalculator {
public:
    explicit StepDamageCalculator(std::shared_ptr<Data::Config::IStickyFishingConfig> config);

    static void Describe(TypeTable<StepDamageCalculator>& type);

    float CalculateDamageMultiplier(Engine::Vector2 fishDirection, Engine::Vector2 rodDirection) const override;
    bool IsInArea(Engine::Vector2 fishDirection, Engine::Vector2 rodDirection) const override;

private:
    std::shared_ptr<Data::Config::IStickyFishingConfig> _config;
    float _thresholdCos;
};

}  // namespace UI::Mvvm::FishingProcess::StickyView
