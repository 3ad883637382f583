#pragma once

#include <string>
#include <vector>

#include "game/fish/FishModel.h"

namespace Game::Fish {

/// A location's fish models, by the file names of their fish.
class FishPool : public Engine::Component {
public:
    static void Describe(TypeTable<FishPool>& type);

    /// The model for the current cast; it stays selected until the next.
    Ref<FishModel> Fish;

    /// These fail with `NubrelException` for a fish that has no model here.
    Ref<FishModel> GetFish(const std::string& fishName) const;
    Ref<FishHookBone> GetFishHookBone(const std::string& fishName) const { return GetFish(fishName)->HookBone; }
    void PrepareFishModel(const std::string& fishName) { Fish = GetFish(fishName); }

    /// Shows the selected model and has it jump.
    Task<> ReleaseFishFromWater(Engine::Vector3 fromPos, Rod::BasicDirections rodSide, CancellationToken token) const {
        return Fish->PullUp(fromPos, rodSide, token);
    }

    /// Hides the selected model again.
    void BackFishToPull() const { Fish->Hide(); }

protected:
    void OnCreate() override;

private:
    std::vector<Ref<FishModel>> _fishes;
    Dictionary<std::string, Ref<FishModel>> _fishRegistry;
};

}  // namespace Game::Fish
