/*
 * Registers the fields of the two placements that depend on the screen side; the derived one
 * reuses its base's registration and adds its angle.
 */
#include "game/rod/ScreenSidePosition.h"

namespace Game::Rod {

void ScreenSidePosition::Describe(TypeTable<ScreenSidePosition>& type) {
    type.Field("Side", &ScreenSidePosition::Side).Required();
    type.Field("Position", &ScreenSidePosition::Position);
}

void RodScreenSidePosition::Describe(TypeTable<RodScreenSidePosition>& type) {
    type.Base<ScreenSidePosition>();
    type.Field("EulerAngle", &RodScreenSidePosition::EulerAngle);
}

}  // namespace Game::Rod
