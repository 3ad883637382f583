/*
 * Lists the fields of a lure and of its per-fish effects by name for the type table.
 */
#include "game/content/LureSO.h"

#include "engine/ui/Sprite.h"

namespace Scriptable::Element {

void LureEffect::Describe(TypeTable<LureEffect>& type) {
    // The `uint8_t` could hold 255; the range narrows it to 0 to 100.
    type.Field("CatchBonus", &LureEffect::CatchBonus).Range(0, 100);
    type.Field("Fish", &LureEffect::Fish).Required();
}

void LureSO::Describe(TypeTable<LureSO>& type) {
    type.Base<BaseElementSO>();
    type.Field("Count", &LureSO::Count);
    type.Field("CostPerPiece", &LureSO::CostPerPiece);
    type.Field("TargetFish", &LureSO::TargetFish).Required();
    type.Field("FishEffects", &LureSO::FishEffects);
    type.Field("LureSprite", &LureSO::LureSprite);
}

}  // namespace Scriptable::Element
