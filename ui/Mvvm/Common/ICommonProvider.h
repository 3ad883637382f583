#pragma once

#include <memory>
#include <utility>

#include "core/mvvm/IViewModel.h"
#include "runtime/IDisposable.h"
#include "runtime/Task.h"
#include "runtime/TypeInfo.h"
#include "runtime/TypeTable.h"

namespace UI::Mvvm::Common {

/// Opens screens. There is no closing: a screen hides and shows itself, and lives until its scene ends.
class ICommonProvider : public virtual IDisposable {
public:
    using IVmData = Halvor::MvvM::Model::IVmData;

    static void Describe(TypeTable<ICommonProvider>& type) { type.Implements<IDisposable>(); }

    /// Creates, loads and shows the screen; ends when its showing does.
    template <class TView, class TData = IVmData>
    Task<> OpenView(std::shared_ptr<TData> data = nullptr) {
        return Open(TypeOf<TView>(), std::move(data), false);
    }

    /// Creates and loads the screen, which stays hidden until a key makes it show itself.
    template <class TView, class TData = IVmData>
    Task<> OpenInBackground(std::shared_ptr<TData> data = nullptr) {
        return Open(TypeOf<TView>(), std::move(data), true);
    }

private:
    virtual Task<> Open(const TypeInfo& viewType, std::shared_ptr<IVmData> data, bool inBackground) = 0;
};

}  // namespace UI::Mvvm::Common
