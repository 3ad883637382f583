#pragma once

#include <memory>

#include "runtime/Task.h"
#include "runtime/TypeInfo.h"

namespace Halvor::MvvM::Model {

/// The record with which a screen is opened. A screen that needs to be told nothing uses this one as it is.
class IVmData {
public:
    virtual ~IVmData() = default;
};

class IViewModel {
public:
    virtual ~IViewModel() = default;

    /// Null is allowed. A record that is no `DataType` fails with `InvalidCastError` and changes nothing.
    virtual void SetData(std::shared_ptr<IVmData> data) = 0;
    virtual const TypeInfo& DataType() const = 0;

    virtual Task<> LoadAsync() = 0;
    virtual Task<> UnloadAsync() = 0;
};

}  // namespace Halvor::MvvM::Model
