/*
 * Registers the poses and indexes them by side, which must happen before a lookup.
 */
#include "game/rod/RodScreenPositionPreset.h"

namespace Game::Rod {

void RodScreenPositionPreset::Describe(TypeTable<RodScreenPositionPreset>& type) {
    type.Base<Engine::Asset>();
    type.Field("sidePosition", &RodScreenPositionPreset::_sidePosition);
}

void RodScreenPositionPreset::Init() {
    // Without this, a second `Init` would meet its own earlier keys.
    _sideTransforms.Clear();
    for (const RodScreenSidePosition& pose : _sidePosition) _sideTransforms.Add(pose.Side, pose);
}

}  // namespace Game::Rod
