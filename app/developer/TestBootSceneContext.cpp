/*
 * Registers what the location picker needs to run as a scene by itself: the quest set, a view
 * provider built on the canvas root, and the factories of two views.
 */
#include "app/developer/TestBootSceneContext.h"

#include "runtime/EngineLog.h"
#include "ui/Mvvm/Common/CommonViewProvider.h"
#include "ui/Mvvm/Load/LoadView.h"
#include "ui/Mvvm/Location/FishLocationView.h"

namespace App::Test {

void TestBootSceneContext::Describe(TypeTable<TestBootSceneContext>& type) {
    type.Base<EssentialSceneContext>();
    type.Field("root", &TestBootSceneContext::_root).Required();
    type.Field("questSet", &TestBootSceneContext::_questSet).Required();
}

void TestBootSceneContext::Install(Halvor::IOC::ContextBuilder& builder) {
    builder.RegisterInstance(_questSet);
    builder.RegisterInstance(New<UI::Mvvm::Common::CommonViewProvider>(_root));
    // Registered under its own type too, because `TestBootSceneInjectReceiver` asks for the
    // concrete factory.
    builder.Register<UI::Mvvm::Location::FishLocationView::Factory>().AsInterfacesAndSelf();
    builder.Register<UI::Mvvm::App::Load::LoadView::Factory>().AsInterfacesAndSelf();
    EngineLog::Info(" Installed: BootSceneContext");
}

}  // namespace App::Test
