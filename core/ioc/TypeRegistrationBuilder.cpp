/*
 * Gathers the settings of one registration through chained calls and hands out a finished copy.
 * Two types are tracked: the declared one serves as the default answer, while the other, which for
 * an instance is its run-time type, is what As checks and AsSelf and AsInterfaces add. Build
 * changes only its copy, so the builder itself stays as it was.
 */
#include "core/ioc/TypeRegistrationBuilder.h"

#include <utility>

namespace Halvor::IOC {

TypeRegistrationBuilder::TypeRegistrationBuilder(const TypeInfo& type, Registration::Creator create, Verify verify)
    : _declaredType(&type), _type(&type), _verify(verify) {
    _registration.Create = std::move(create);
}

TypeRegistrationBuilder::TypeRegistrationBuilder(const TypeInfo& declaredType, AnyValue instance)
    : _declaredType(&declaredType), _type(instance.Type()) {
    if (instance.IsNull()) throw ArgumentNullError("instance");
    _registration.Instance = std::move(instance);
}

TypeRegistrationBuilder& TypeRegistrationBuilder::As(const TypeInfo& type) {
    // Because _type is tested, an instance declared as a base can be registered as an interface
    // that only its run-time class has.
    if (_verify == Verify::Yes && !_type->Is(type)) {
        throw InvalidOperationError("Type " + _type->FullName + " can't be used as " + type.FullName +
                                    " implementation");
    }
    if (!_registration.CouldResolveType(type)) _registration.ImplementedTypes.push_back(&type);
    return *this;
}

TypeRegistrationBuilder& TypeRegistrationBuilder::AsSelf() {
    _registration.ImplementedTypes.push_back(_type);
    return *this;
}

TypeRegistrationBuilder& TypeRegistrationBuilder::AsInterfaces() {
    for (const TypeInfo* type : _type->Interfaces()) _registration.ImplementedTypes.push_back(type);
    return *this;
}

TypeRegistrationBuilder& TypeRegistrationBuilder::OnActivated(Activation activate) {
    _registration.OnActivated = std::move(activate);
    return *this;
}

TypeRegistrationBuilder& TypeRegistrationBuilder::Live(LifetimeScope lifetime) {
    _registration.Lifetime = lifetime;
    return *this;
}

std::vector<Registration> TypeRegistrationBuilder::Build() const {
    Registration registration = _registration;
    // Only the final lifetime counts, so AsScoped followed by AsSingleton passes for an instance.
    if (registration.IsInstance() && registration.Lifetime != LifetimeScope::Singleton) {
        throw InvalidOperationError("Instance could be registered as Singleton only! Cant build registration for " +
                                    _declaredType->FullName);
    }
    // A default, not an addition: after As for some interface the declared type is not listed.
    // AsInterfaces on a type without interfaces leaves the list empty and so still ends up here.
    if (registration.ImplementedTypes.empty()) registration.ImplementedTypes = {_declaredType};
    return {std::move(registration)};
}

}  // namespace Halvor::IOC
