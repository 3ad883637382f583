#pragma once

#include <functional>
#include <vector>

#include "core/ioc/Registration.h"
#include "runtime/Assembly.h"

namespace Halvor::IOC {

/// Registers the concrete, non-generic types of assemblies, each made by the constructor that its table states.
/// Of the `As` choices the last holds; without any, each type is known as itself.
class AssemblyRegistrationBuilder : public IRegistrationBuilder {
public:
    using Predicate = std::function<bool(const TypeInfo&)>;

    explicit AssemblyRegistrationBuilder(std::vector<const Assembly*> assemblies);

    /// Only the types that are a `type`, known as that.
    AssemblyRegistrationBuilder& As(const TypeInfo& type);

    template <class T>
    AssemblyRegistrationBuilder& As() {
        return As(TypeOf<T>());
    }

    AssemblyRegistrationBuilder& As(std::function<const TypeInfo*(const TypeInfo&)> implementedType);
    /// A type for which the function gives nothing is left out.
    AssemblyRegistrationBuilder& As(std::function<TypeList(const TypeInfo&)> implementedTypes);
    AssemblyRegistrationBuilder& AsSelf();
    AssemblyRegistrationBuilder& AsInterfaces();
    AssemblyRegistrationBuilder& AsInterfacesAndSelf();

    AssemblyRegistrationBuilder& AsSingleton() { return Live(LifetimeScope::Singleton); }
    AssemblyRegistrationBuilder& AsScoped() { return Live(LifetimeScope::Scoped); }
    AssemblyRegistrationBuilder& AsTransient() { return Live(LifetimeScope::Transient); }

    AssemblyRegistrationBuilder& OnActivated(Activation activate);
    AssemblyRegistrationBuilder& Where(Predicate predicate);

    template <class T>
    AssemblyRegistrationBuilder& Except() {
        _filters.insert(_filters.begin(), [](const TypeInfo& type) { return type != TypeOf<T>(); });
        return *this;
    }

    std::vector<Registration> Build() const override;

private:
    AssemblyRegistrationBuilder& Live(LifetimeScope lifetime);
    bool Accepts(const TypeInfo& type) const;

    std::vector<const Assembly*> _assemblies;
    std::vector<Predicate> _filters;
    std::function<TypeList(const TypeInfo&)> _implementedTypes;
    LifetimeScope _lifetime = LifetimeScope::Singleton;
    Activation _onActivated;
};

}  // namespace Halvor::IOC
