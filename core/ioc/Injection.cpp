/*
 * Registers an existing object and ties its marked method to activation, so its arguments are
 * resolved once the container is complete.
 */
#include "core/ioc/Injection.h"

namespace Halvor::IOC::Injector::ObjectsInjectionExtension {

TypeRegistrationBuilder& RegisterObjects(ContextBuilder& builder, const Ref<Object>& object) {
    TypeRegistrationBuilder& registration = builder.RegisterInstance(object).AsInterfacesAndSelf();
    for (const MethodInfo* method : object->GetType().Methods()) {
        if (!method->Attributes.Find<InjectAttribute>()) continue;
        return registration.OnActivated([method](IContext& context, const AnyValue& instance) {
            // The method may be declared by a base, so the address is taken as that of its
            // declaring type.
            method->Invoke(instance.AddressAs(*method->DeclaringType),
                           [&](const TypeInfo& parameter) { return context.Resolve(parameter); });
        });
    }
    return registration;
}

}  // namespace Halvor::IOC::Injector::ObjectsInjectionExtension
