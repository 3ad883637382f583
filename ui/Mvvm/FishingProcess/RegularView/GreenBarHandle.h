#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "runtime/Cancellation.h"

namespace UI::Mvvm::FishingProcess::RegularView::Component {

/// The target zone of the swipe bar. It counts from one width left of its position to one width right of it.
class GreenBarHandle : public Engine::Component {
public:
    static void Describe(TypeTable<GreenBarHandle>& type);

    /// In canvas units.
    float Width() const { return _tr->OwnSize().x; }

    /// The width in screen pixels, like the positions with which it is compared.
    float Reach() const;
    Engine::Vector3 Pos() const { return _tr->Position(); }

    /// Gives the zone a random place and width and lets it grow in. Returns its x, y and `Reach`.
    Engine::Vector3 PlaceOnABar();

protected:
    void OnDestroy() override { _cts.Cancel(); }

private:
    float PixelsPerUnit() const;
    void FitPicture();

    Ref<Engine::RectTransform> _tr;
    Ref<Engine::RectTransform> _picture;  // A child of the zone.
    Ref<Engine::Transform> _leftPoint;
    Ref<Engine::Transform> _rightPoint;
    float _overhang = 0;  // How far the picture may pass the bar's ends, in canvas units.
    CancellationSource _cts;
};

}  // namespace UI::Mvvm::FishingProcess::RegularView::Component
