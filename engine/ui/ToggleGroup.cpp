/*
 * Keeps a group to one toggle: the other live members get SetIsOn(false), which raises
 * ValueChanged on those that were on.
 */
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void ToggleGroup::Describe(TypeTable<ToggleGroup>& type) {
    type.Base<Component>();
    type.Field("allowSwitchOff", &ToggleGroup::AllowSwitchOff);
}

void ToggleGroup::SwitchOffOthers(const Toggle& chosen) const {
    const std::vector<Ref<Toggle>> members = _members;  // Listeners may change the group.
    for (const Ref<Toggle>& member : members) {
        if (member && member.Get() != &chosen) member->SetIsOn(false);
    }
}

}  // namespace Engine
