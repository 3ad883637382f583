/*
 * Lets the weight be set from data, within its range.
 */
#include "engine/rig/Rig.h"

namespace Engine {

void Rig::Describe(TypeTable<Rig>& type) {
    type.Base<Component>();
    type.Field("weight", &Rig::_weight).Range(0, 1);
}

}  // namespace Engine
