#pragma once

#include <memory>
#include <utility>

#include "core/mvvm/IViewModel.h"
#include "runtime/TypeTable.h"

namespace Halvor::MvvM::Model {

/// `value` as a T. Null stays null; anything else that is no T fails with `InvalidCastError`.
template <class T, class From>
std::shared_ptr<T> CheckedCast(const std::shared_ptr<From>& value) {
    std::shared_ptr<T> cast = std::dynamic_pointer_cast<T>(value);
    if (value && !cast) throw InvalidCastError("The " + TypeOf<From>().Name + " is no " + TypeOf<T>().FullName + ".");
    return cast;
}

template <class TData = IVmData>
class BaseViewModel : public Object, public IViewModel {
public:
    const std::shared_ptr<TData>& Data() const { return _data; }

    void SetData(std::shared_ptr<IVmData> data) final { _data = CheckedCast<TData>(data); }
    const TypeInfo& DataType() const final { return TypeOf<TData>(); }

    Task<> LoadAsync() override { return CompletedTask(); }
    Task<> UnloadAsync() override { return CompletedTask(); }

private:
    std::shared_ptr<TData> _data;
};

/// For a screen that needs no services.
struct NoServices {};

/// A view model whose members are those of `TServices`, a plain record of dependencies that `FactoryOf` has filled.
template <class TServices = NoServices, class TData = IVmData>
class ViewModelOf : public BaseViewModel<TData>, public TServices {
public:
    using Services = TServices;

    explicit ViewModelOf(TServices services) : TServices(std::move(services)) {}
};

}  // namespace Halvor::MvvM::Model
