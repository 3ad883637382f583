/*
 * Describes the fields that a fish adds to those of an element.
 */
#include "game/content/FishSO.h"

#include "engine/ui/Sprite.h"

namespace Scriptable::Element {

void FishSO::Describe(TypeTable<FishSO>& type) {
    type.Base<BaseElementSO>();
    type.Field("FishSprite", &FishSO::FishSprite).Required();
    type.Field("DefaultExperience", &FishSO::DefaultExperience);
    type.Field("DefaultSellCost", &FishSO::DefaultSellCost);
    // A roll succeeds with (chance - 1) / 100, so 15 means 14%.
    type.Field("CatchChance", &FishSO::CatchChance).Range(1, 100);
}

}  // namespace Scriptable::Element
