/*
 * Follows the title screen from opening to the end of its canvas. While it is up, another group on
 * the canvas is at alpha 0; tapping brings that group back and asks the mediator for the scene
 * switch. Opening depends on a factory having been added first.
 */
#include <string>

#include "core/mvvm/MvvmException.h"
#include "engine/scene/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/ScreenTest.h"
#include "ui/Mvvm/Boot/BootView.h"

namespace {

using Mediator::SwitchSceneMediator;
using UI::Mvvm::App::Boot::BootView;

using TitleScreen = ScreenTest;

TEST_F(TitleScreen, UncoversTheSceneUntilATapAsksOnceForTheSwitch) {
    const auto behind = Place("components: {CanvasGroup: }");
    behind->SetParent(*canvas);
    int switches = 0;
    const auto mediator = New<SwitchSceneMediator>();
    mediator->Add(Mediator::SceneMediationKey::SceneLoad, [&switches] { ++switches; });
    AddFactory<BootView>({mediator});
    AddFactory<BootView>({New<SwitchSceneMediator>()});  // Comes too late to count.

    // Not awaited here, because the task is still pending after the switch and ends only once the
    // canvas is destroyed.
    const Task<> shown = provider->OpenView<BootView>();
    Step(60);
    EXPECT_EQ(TextOf("TitleLine"), "Halvor Nubrel Fishing " + std::string(Engine::Application::Version));
    EXPECT_EQ(behind->GetComponent<Engine::CanvasGroup>()->Alpha(), 0);

    Tap({10, 10});
    // The second tap must not ask for another switch.
    Tap({10, 10});
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(behind->GetComponent<Engine::CanvasGroup>()->Alpha(), 1);

    EXPECT_FALSE(shown.IsDone());
    canvas->Destroy();
    EXPECT_NO_THROW(Await(shown));
}

TEST_F(TitleScreen, CannotBeOpenedWithoutItsFactory) {
    EXPECT_THROW(Await(provider->OpenView<BootView>()), Halvor::MvvM::Exception::MvvmException);
}

}  // namespace
