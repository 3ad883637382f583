#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "game/rod/ScreenSidePosition.h"
#include "runtime/Dictionary.h"

namespace Game::Rod {

/// The rod's catch poses: one for `Left` and one for `Right`.
class RodScreenPositionPreset : public Engine::Asset {
public:
    static void Describe(TypeTable<RodScreenPositionPreset>& type);

    /// Indexes the poses afresh. Fails with `DuplicateKeyError` when a side has two.
    void Init();

    /// Fails with `KeyNotFoundError`.
    const RodScreenSidePosition& GetSideTransform(BasicDirections side) const { return _sideTransforms.At(side); }

private:
    std::vector<RodScreenSidePosition> _sidePosition;
    Dictionary<BasicDirections, RodScreenSidePosition> _sideTransforms;
};

}  // namespace Game::Rod
