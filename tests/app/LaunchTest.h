#pragma once

#include <memory>
#include <optional>

#include "app/Launcher.h"
#include "app/boot/GameSceneContext.h"
#include "app/boot/GameScreens.h"
#include "game/progress/PlayerData.h"
#include "tests/support/engine/UiTest.h"
#include "ui/Mvvm/Boot/BootView.h"

/// Runs the whole game, from its first scene.
class LaunchTest : public UiTest {
protected:
    ~LaunchTest() override { host.reset(); }

    /// Takes the orderly exit and starts the game again over the same data folder.
    void Launch(const App::LaunchOptions& options = {.Category = Extension::ABTestCategory::B}) {
        host.reset();
        _launcher.emplace(dataFolder.Path(), options);
        Restart();
        _launcher->Start();
    }

    /// False when the run ends first.
    template <class View>
    bool StepUntilShown() {
        StepUntil([] { return ExitStatus() || Engine::World::Current().Find<View>(); }, 600);
        return !ExitStatus() && Engine::World::Current().Find<View>();
    }

    bool EnterLocation() {
        if (!StepUntilShown<UI::Mvvm::App::Boot::BootView>()) return false;
        Step(5);
        Tap(Engine::Vector2{270, 480});
        return StepUntilShown<App::Boot::Hud>();
    }

    /// A service of the location scene.
    template <class T>
    static std::shared_ptr<T> Resolve() {
        return Engine::World::Current().Find<App::Boot::GameSceneContext>()->Context()->Resolve<T>();
    }

    static std::shared_ptr<Service::PlayerData> Player() { return Resolve<Service::PlayerData>(); }

    static std::optional<int> ExitStatus() { return Engine::Application::Current().ExitStatus; }

private:
    std::optional<App::Launcher> _launcher;
};
