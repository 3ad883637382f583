/*
 * Describes the fields that a location adds to those of an element.
 */
#include "game/content/FishingLocationSO.h"

#include "engine/ui/Sprite.h"

namespace Scriptable::Element {

void FishingLocationSO::Describe(TypeTable<FishingLocationSO>& type) {
    type.Base<BaseElementSO>();
    type.Field("PreviewImg", &FishingLocationSO::PreviewImg).Required();
    type.Field("ExpToUnlock", &FishingLocationSO::ExpToUnlock);
    // Not marked as required, since a location without fish is a valid placeholder.
    type.Field("fishes", &FishingLocationSO::Fishes);
    type.Field("QuestsNames", &FishingLocationSO::QuestsNames);
}

}  // namespace Scriptable::Element
