/*
 * Finds fish models by name, in a registry that `OnCreate` builds from the listed models.
 */
#include "game/fish/FishPool.h"

#include "core/extensions/game/NubrelException.h"

namespace Game::Fish {

using Extension::Exception::NubrelException;
using Extension::Exception::NubrelExceptionsCode;

void FishPool::Describe(TypeTable<FishPool>& type) {
    type.Base<Engine::Component>();
    type.Field("fishes", &FishPool::_fishes);
}

void FishPool::OnCreate() {
    // Each model needs its `Data` here, since the key is the fish's file name and not the model's.
    for (const Ref<FishModel>& model : _fishes) _fishRegistry.Add(model->Data->FileName, model);
}

Ref<FishModel> FishPool::GetFish(const std::string& fishName) const {
    const Ref<FishModel>* model = _fishRegistry.Find(fishName);
    // An unknown name fails here, before a null pointer is followed.
    if (!model) throw NubrelException(NubrelExceptionsCode::FishWithNameIsNotExists, "Wrong fish name " + fishName);
    return *model;
}

}  // namespace Game::Fish
