/*
 * Redraws the line in both fixed and late updates, from the current target through the rings.
 * Injection fills the table of targets, and nothing is drawn until then.
 */
#include "game/rod/RodLine.h"

#include "core/ioc/InjectAttribute.h"

namespace Game::Rod {

void RodLine::Describe(TypeTable<RodLine>& type) {
    type.Base<Engine::Component>().Implements<Extension::IInjectReceiver>();
    type.Field("curve", &RodLine::_curve).Required();
    type.Method<&RodLine::Inject>("Inject").With(Halvor::IOC::Injector::InjectAttribute{});
}

void RodLine::Inject(Ref<IkTarget> ikTarget, Ref<RippleFx> ripple) {
    _targets.Add(LineTargetEnum::IKTarget, &ikTarget->GetTransform());
    _targets.Add(LineTargetEnum::RippleFx, &ripple->GetTransform());
    // `Fish` has an entry but no bone yet; `SetFishHookBone` must supply one before it becomes the
    // target.
    _targets.Add(LineTargetEnum::Fish, nullptr);
}

void RodLine::OnCreate() {
    _lineR = GetComponent<Engine::LineRenderer>();
    _ringsContainer = GetComponent<RodRingsContainer>();
    _lineR->Width = _curve;
}

void RodLine::PlacePoints() {
    // Frames may pass before the scene's container has been built.
    if (_targets.empty()) return;

    // Point 0 is the target and the rings follow from 1, so three rings use points 0 to 3.
    int index = 0;
    _lineR->SetPoint(index, FishHookPosition());
    for (const Ref<RodRingMarker>& ring : _ringsContainer->RingMarkers())
        _lineR->SetPoint(++index, ring->RingPosition());
}

}  // namespace Game::Rod
