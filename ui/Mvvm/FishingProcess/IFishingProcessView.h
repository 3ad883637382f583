/*
 * Lets a location's mini-game be chosen without its user naming a concrete class. A mini-game
 * supplies two factories, one for its view and one for its data, and both are reached through the
 * interfaces here. `FishingProcessDataFactory` implements the data side for any data type.
 */
#pragma once

#include <memory>

#include "core/mvvm/IBaseView.h"
#include "core/mvvm/IFactory.h"
#include "core/mvvm/IViewModel.h"

namespace UI::Mvvm::FishingProcess {

// The player's test category decides which mini-game a location uses. The game start knows it only through these.

class IFishingProcessView : public virtual Halvor::MvvM::View::IBaseView {
public:
    static void Describe(TypeTable<IFishingProcessView>& type) { type.Implements<IBaseView>(); }
};

class IFishingProcessViewData : public Halvor::MvvM::Model::IVmData {};

class IFishingProcessViewFactory : public virtual Halvor::MvvM::Factory::IFactory {
public:
    static void Describe(TypeTable<IFishingProcessViewFactory>& type) { type.Implements<IFactory>(); }
};

class IFishingProcessViewDataFactory {
public:
    virtual ~IFishingProcessViewDataFactory() = default;
    virtual std::shared_ptr<IFishingProcessViewData> Create() const = 0;
};

// `Data` must derive from `IFishingProcessViewData`, or `Create` does not compile.
template <class Data>
class FishingProcessDataFactory : public Object, public IFishingProcessViewDataFactory {
public:
    static void Describe(TypeTable<FishingProcessDataFactory>& type) {
        type.template Implements<IFishingProcessViewDataFactory>();
    }

    // Each call makes a new object, so the views share no data through the factory.
    std::shared_ptr<IFishingProcessViewData> Create() const override { return New<Data>(); }
};

}  // namespace UI::Mvvm::FishingProcess
