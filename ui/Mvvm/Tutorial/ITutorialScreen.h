#pragma once

#include <memory>

#include "core/mvvm/IBaseView.h"
#include "core/mvvm/IFactory.h"

/// The player's test category decides which tutorial a location has. The game start knows it only through these.
namespace UI::Mvvm::Tutorial {

class ITutorialScreen : public virtual Halvor::MvvM::View::IBaseView {};

class ITutorialScreenData : public Halvor::MvvM::Model::IVmData {};

class ITutorialScreenFactory : public virtual Halvor::MvvM::Factory::IFactory {};

class ITutorialScreenDataFactory {
public:
    virtual ~ITutorialScreenDataFactory() = default;
    virtual std::shared_ptr<ITutorialScreenData> Create() const = 0;
};

}  // namespace UI::Mvvm::Tutorial
