/*
 * Holds the errors of resolution; `Context::Resolve` wraps the first kind in the second as its
 * cause.
 */
#pragma once

#include "runtime/Errors.h"
#include "runtime/TypeInfo.h"

namespace Halvor::IOC::Exceptions {

class MissingDependencyException : public Error {
public:
    explicit MissingDependencyException(const TypeInfo& type)
        : Error("Type " + type.FullName + " not found in Context"), _type(&type) {}

    const TypeInfo& DependencyType() const { return *_type; }

private:
    // Not a copy, so the `TypeInfo` must outlive the error.
    const TypeInfo* _type;
};

struct TypeResolutionException : Error {
    using Error::Error;
};

}  // namespace Halvor::IOC::Exceptions
