#pragma once

#include "app/boot/EssentialStart.h"
#include "ui/Mvvm/Common/CanvasViewRoot.h"

namespace App::Boot {

/// The composition of the boot scene. Its bindings must hold the analytics daemon and the boot receiver.
class BootSceneContext : public EssentialSceneContext {
public:
    static void Describe(TypeTable<BootSceneContext>& type);

protected:
    void Install(Halvor::IOC::ContextBuilder& builder) override;

private:
    Ref<UI::Mvvm::Common::CanvasViewRoot> _root;
};

}  // namespace App::Boot
