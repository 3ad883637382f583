/*
 * Redraws the slider as health over maximum after either value changes, so they may be set in any
 * order.
 */
#include "ui/Mvvm/FishingProcess/StickyView/HealthBar.h"

namespace UI::Mvvm::FishingProcess::StickyView::Component {

void HealthBar::Describe(TypeTable<HealthBar>& type) {
    type.Base<EnableableWidget>();
    type.Field("slider", &HealthBar::_slider).Required();
}

void HealthBar::SetHealth(float health) {
    _health = health;
    Redraw();
}

void HealthBar::SetMaxHealth(float maxHealth) {
    _maxHealth = maxHealth;
    Redraw();
}

void HealthBar::Redraw() {
    // Health 30 of 120 gives 0.25. A maximum not yet set gives 0 instead of a division by zero.
    _slider->SetValue(_maxHealth > 0 ? _health / _maxHealth : 0);
}

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
