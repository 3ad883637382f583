#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/content/FishSO.h"

namespace Scriptable::Element {

/// A place to fish. Its file name is also the name of its scene.
class FishingLocationSO : public BaseElementSO {
public:
    static void Describe(TypeTable<FishingLocationSO>& type);

    /// A location without fish only gives the experience bar something to aim at; nobody can go there.
    bool IsPlaceholder() const { return Fishes.empty(); }

    std::shared_ptr<Engine::Sprite> PreviewImg;
    uint32_t ExpToUnlock = 0;

    /// In the order of the catch table, which favours the earlier ones.
    std::vector<std::shared_ptr<FishSO>> Fishes;

    /// In play order.
    std::vector<std::string> QuestsNames;
};

}  // namespace Scriptable::Element
