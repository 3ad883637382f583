#pragma once

#include <memory>
#include <utility>

#include "core/mvvm/BaseViewProvider.h"
#include "core/mvvm/IFactory.h"
#include "core/mvvm/IViewModel.h"
#include "runtime/Task.h"
#include "runtime/TypeInfo.h"
#include "ui/Mvvm/Common/CanvasViewRoot.h"
#include "ui/Mvvm/Common/ICommonProvider.h"

namespace UI::Mvvm::Common {

/// Creates a scene's screens from their addressable templates.
class CommonViewProvider : public Halvor::MvvM::Provider::BaseViewProvider, public ICommonProvider {
public:
    explicit CommonViewProvider(Ref<CanvasViewRoot> canvasRoot);

    static void Describe(TypeTable<CommonViewProvider>& type);

    /// Only the first factory of a view type counts.
    void AddFactory(const std::shared_ptr<Halvor::MvvM::Factory::IFactory>& factory);

    /// The new screen, active but neither loaded nor shown.
    template <class TView, class TData = IVmData>
    Task<Ref<TView>> GetView(std::shared_ptr<TData> data = nullptr) {
        return AddView<TView, TData>(std::move(data), false);
    }

private:
    Task<> Open(const TypeInfo& viewType, std::shared_ptr<IVmData> data, bool inBackground) override;

    Ref<CanvasViewRoot> _canvasRoot;
};

}  // namespace UI::Mvvm::Common
