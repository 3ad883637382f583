/*
 * Sets up a canvas and a view provider rooted in it, so that a test can add factories, open
 * screens through the provider and then look at the result by object name.
 */
#pragma once

#include <memory>

#include "core/extensions/async/TaskExt.h"
#include "engine/ui/TextLabel.h"
#include "tests/support/engine/UiTest.h"
#include "ui/Mvvm/Common/CommonViewProvider.h"
#include "ui/UiTypes.h"

/// Opens the game's own screen templates below a main canvas.
class ScreenTest : public UiTest {
protected:
    ScreenTest() {
        RegisterUiTypes();
        Extension::TaskExt::SetFrameTime();
        canvas = Place("use: Widgets/MainCanvas");
        // The canvas has to be placed first, since the provider's root is a component of it.
        provider = New<UI::Mvvm::Common::CommonViewProvider>(canvas->GetComponent<UI::Mvvm::Common::CanvasViewRoot>());
    }

    // The parameter has the screen's own Services type, so callers can pass a plain braced list.
    template <class TScreen>
    void AddFactory(typename TScreen::ViewModel::Services services) {
        provider->AddFactory(New<typename TScreen::Factory>(std::move(services)));
    }

    static const std::string& TextOf(std::string_view name) { return Named<Engine::TextLabel>(name)->Text(); }
    static bool IsVisible(std::string_view name) { return Find(name).ActiveInHierarchy(); }

    Ref<Engine::SceneObject> canvas;
    std::shared_ptr<UI::Mvvm::Common::CommonViewProvider> provider;
};
