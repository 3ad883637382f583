/*
 * Connects a tutorial screen to the interfaces under which the game start asks for it, one for
 * creating the screen and one for creating its data. `TutorialInstaller` reads both from the
 * aliases `Factory` and `DataFactory` of `TScreen`, so a screen has to declare the two before it
 * can be installed.
 */
#pragma once

#include <memory>

#include "core/extensions/game/ABTestableSOInstaller.h"
#include "core/mvvm/BaseFactory.h"
#include "ui/Mvvm/Tutorial/ITutorialScreen.h"

namespace UI::Mvvm::Tutorial {

/// No tutorial needs to be told anything when it is opened.
class EmptyDataFactory : public Object, public ITutorialScreenDataFactory {
public:
    static void Describe(TypeTable<EmptyDataFactory>& type) { type.Implements<ITutorialScreenDataFactory>(); }

    std::shared_ptr<ITutorialScreenData> Create() const override { return New<ITutorialScreenData>(); }
};

template <class TScreen>
using TutorialFactory = Halvor::MvvM::Factory::FactoryOf<TScreen, ITutorialScreen, ITutorialScreenFactory>;

/// Makes `TScreen` the tutorial of a location's scene.
template <class TScreen>
class TutorialInstaller : public Extension::Installers::ABTestableSOInstaller {
public:
    static void Describe(TypeTable<TutorialInstaller>& type) {
        // Derived from the screen, so that each instantiation has its own name:
        // `DummyTutorialScreen` gives "DummyTutorialScreenInstaller".
        type.Name(TypeOf<TScreen>().Name + "Installer").template Base<ABTestableSOInstaller>();
    }

    void Install(Halvor::IOC::ContextBuilder& builder) override {
        builder.Register<typename TScreen::Factory>().template As<ITutorialScreenFactory>();
        builder.Register<typename TScreen::DataFactory>().template As<ITutorialScreenDataFactory>();
    }
};

}  // namespace UI::Mvvm::Tutorial
