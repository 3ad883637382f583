/*
 * Chooses how a type is constructed and wraps the choice in a creator.
 */
#include "core/ioc/Registration.h"

namespace Halvor::IOC {

Registration::Creator ConstructorOf(const TypeInfo& type, ConstructorInfo deduced) {
    const ConstructorInfo constructor = type.Constructors.empty() ? deduced : type.Constructors.back();
    // The choice is made now, but a type without any constructor fails only when an object is
    // requested. `type` must outlive the creator.
    return [&type, constructor](IContext&, const ArgumentSource& dependencies) {
        if (constructor) return constructor(dependencies);
        if (type.Create) return type.Create();
        throw InvalidOperationError("Type " + type.FullName +
                                    " doesn't have any constructor! Probably they was striped");
    };
}

}  // namespace Halvor::IOC
