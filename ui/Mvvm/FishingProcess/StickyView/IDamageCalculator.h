#pragma once

#include "engine/scene/Math.h"

namespace UI::Mvvm::FishingProcess::StickyView {

/// Judges a pull against the fish's heading. Both are screen directions of any length.
class IDamageCalculator {
public:
    virtual ~IDamageCalculator() = default;

    virtual float CalculateDamageMultiplier(Engine::Vector2 fishDirection, Engine::Vector2 rodDirection) const = 0;

    /// Whether the pull is a good one. A stick at rest never is.
    virtual bool IsInArea(Engine::Vector2 fishDirection, Engine::Vector2 rodDirection) const = 0;
};

}  // namespace UI::Mvvm::FishingProcess::StickyView
