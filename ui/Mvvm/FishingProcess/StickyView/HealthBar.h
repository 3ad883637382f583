/*
 * Declares the health bar, which keeps health and maximum apart and derives the slider's value
 * from both.
 */
#pragma once

#include "engine/ui/Slider.h"
#include "ui/Mvvm/FishingProcess/EnableableWidget.h"

namespace UI::Mvvm::FishingProcess::StickyView::Component {

/// The strength that the hooked fish has left.
class HealthBar : public EnableableWidget {
public:
    static void Describe(TypeTable<HealthBar>& type);

    float Health() const { return _health; }
    void SetHealth(float health);

    float MaxHealth() const { return _maxHealth; }
    void SetMaxHealth(float maxHealth);

private:
    void Redraw();

    // Takes a share of the maximum, not the health itself.
    Ref<Engine::Slider> _slider;
    float _health = 0;
    float _maxHealth = 0;
};

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
