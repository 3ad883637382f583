#pragma once

#include <vector>

#include "core/ioc/Registration.h"

namespace Halvor::IOC {

/// Says under which types, and for how long, one registration answers. Without any `As` it is known as its declared
/// type. Bases and interfaces are those that the type's table states.
class TypeRegistrationBuilder : public IRegistrationBuilder {
public:
    enum class Verify : bool { No, Yes };

    /// For objects made on demand. What a factory function returns cannot be verified beforehand.
    TypeRegistrationBuilder(const TypeInfo& type, Registration::Creator create, Verify verify);

    /// For a ready instance. Fails with `ArgumentNullError` for a null one.
    TypeRegistrationBuilder(const TypeInfo& declaredType, AnyValue instance);

    /// Fails with `InvalidOperationError` when the registered type is no such thing.
    TypeRegistrationBuilder& As(const TypeInfo& type);

    template <class T>
    TypeRegistrationBuilder& As() {
        return As(TypeOf<T>());
    }

    TypeRegistrationBuilder& AsSelf();
    TypeRegistrationBuilder& AsInterfaces();
    TypeRegistrationBuilder& AsInterfacesAndSelf() { return AsSelf().AsInterfaces(); }

    TypeRegistrationBuilder& AsSingleton() { return Live(LifetimeScope::Singleton); }
    TypeRegistrationBuilder& AsScoped() { return Live(LifetimeScope::Scoped); }
    TypeRegistrationBuilder& AsTransient() { return Live(LifetimeScope::Transient); }

    /// Runs when the container is built for an instance; otherwise after a `Resolve` whose answer was newly made.
    TypeRegistrationBuilder& OnActivated(Activation activate);

    std::vector<Registration> Build() const override;

private:
    TypeRegistrationBuilder& Live(LifetimeScope lifetime);

    const TypeInfo* _declaredType;
    const TypeInfo* _type;  // For an instance, its run-time type.
    Verify _verify = Verify::Yes;
    Registration _registration;
};

}  // namespace Halvor::IOC
