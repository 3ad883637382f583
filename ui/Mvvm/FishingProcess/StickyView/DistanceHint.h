/*
 * Declares the distance label, which remembers the number it shows so that others can read it
 * back.
 */
#pragma once

#include <string>

#include "engine/ui/TextLabel.h"
#include "ui/Mvvm/FishingProcess/EnableableWidget.h"

namespace UI::Mvvm::FishingProcess::StickyView::Component {

/// How far away the hooked fish is.
class DistanceHint : public EnableableWidget {
public:
    static void Describe(TypeTable<DistanceHint>& type);

    float Distance() const { return _distance; }
    void SetDistance(float distance);

private:
    Ref<Engine::TextLabel> _text;
    // One decimal by default: 12.34 shows as 12.3. A replacement has only argument 0 to use.
    std::string _format = "{0:.1f}";
    float _distance = 0;
};

}  // namespace UI::Mvvm::FishingProcess::StickyView::Component
