#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/content/FishSO.h"

namespace Scriptable::Element {

struct LureEffect {
    static void Describe(TypeTable<LureEffect>& type);

    /// Takes the place of the fish's own chance; it is not added to it.
    uint8_t CatchBonus = 0;
    std::shared_ptr<FishSO> Fish;
};

/// One kind of lure, sold piece by piece.
class LureSO : public BaseElementSO {
public:
    static void Describe(TypeTable<LureSO>& type);

    uint32_t TotalCost() const { return CostPerPiece * Count; }

    uint8_t Count = 0;
    uint32_t CostPerPiece = 0;

    /// The fish that the lure is made for. Only a catch of this fish uses up a piece.
    LureEffect TargetFish;

    /// Applied after the target, in order.
    std::vector<LureEffect> FishEffects;

    std::shared_ptr<Engine::Sprite> LureSprite;

    /// Not stored in the file.
    uint8_t FailedAttemptBonus = 0;
};

}  // namespace Scriptable::Element
