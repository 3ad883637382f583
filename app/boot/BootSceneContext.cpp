/*
 * Fills the boot scene's container with the view provider, the title and loading view factories,
 * the scene switch mediator and the data that location scenes install too.
 */
#include "app/boot/BootSceneContext.h"

#include "app/boot/SceneContextExt.h"
#include "game/mediators/SwitchSceneMediator.h"
#include "runtime/EngineLog.h"
#include "ui/Mvvm/Boot/BootView.h"
#include "ui/Mvvm/Common/CommonViewProvider.h"
#include "ui/Mvvm/Load/LoadView.h"

namespace App::Boot {

void BootSceneContext::Describe(TypeTable<BootSceneContext>& type) {
    type.Base<EssentialSceneContext>();
    type.Field("root", &BootSceneContext::_root).Required();
}

void BootSceneContext::Install(Halvor::IOC::ContextBuilder& builder) {
    builder.Register<Mediator::SwitchSceneMediator>().AsScoped();
    builder.RegisterInstance(New<UI::Mvvm::Common::CommonViewProvider>(_root));
    // BootSceneInjectReceiver asks for both factories by their own types, and adds them to the
    // provider before it opens a view.
    builder.Register<UI::Mvvm::App::Boot::BootView::Factory>().AsInterfacesAndSelf();
    builder.Register<UI::Mvvm::App::Load::LoadView::Factory>().AsInterfacesAndSelf();
    SceneContextExt::InstallData(builder);
    EngineLog::Info(" Installed: BootSceneContext");
}

}  // namespace App::Boot
