/*
 * Saves the picked location, then requests the scene switch unless the model was unloaded
 * meanwhile; the flag is therefore read after the wait.
 */
#include "ui/Mvvm/Location/FishLocationViewModel.h"

#include <utility>

namespace UI::Mvvm::Location {

Task<> FishLocationViewModel::OnPickPreview(std::string locationName) {
    co_await Player->ApplyFishingLocation(std::move(locationName));
    if (!_unloaded) SceneMediator->ExecByKey(::Mediator::SceneMediationKey::SceneLoad);
}

Task<> FishLocationViewModel::UnloadAsync() {
    _unloaded = true;
    return CompletedTask();
}

}  // namespace UI::Mvvm::Location
