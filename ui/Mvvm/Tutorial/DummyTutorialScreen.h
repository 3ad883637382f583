#pragma once

#include "core/mvvm/BaseView.h"
#include "ui/Mvvm/Tutorial/TutorialInstaller.h"

namespace UI::Mvvm::Tutorial::Dummy {

/// The tutorial of a category that has none. It is loaded and never shown.
class DummyTutorialScreen : public Halvor::MvvM::View::BaseView<Halvor::MvvM::Model::ViewModelOf<>>,
                            public ITutorialScreen {
public:
    using Data = ITutorialScreenData;
    using DataFactory = EmptyDataFactory;
    using Factory = TutorialFactory<DummyTutorialScreen>;

    static void Describe(TypeTable<DummyTutorialScreen>& type) { type.Base<BaseView>().Implements<ITutorialScreen>(); }
};

using DummyTutorialScreenInstaller = TutorialInstaller<DummyTutorialScreen>;

}  // namespace UI::Mvvm::Tutorial::Dummy
