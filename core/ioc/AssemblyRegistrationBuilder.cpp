/*
 * Turns whole assemblies into registrations by rule instead of type by type. The chained calls
 * only store settings, and nothing is scanned until `Build`, which drops the types that `Accepts`
 * refuses, maps the rest to the types they are known as, and gives them all the same lifetime and
 * activation. Later `As`, lifetime and activation calls replace earlier ones, whereas filters add
 * up.
 */
#include "core/ioc/AssemblyRegistrationBuilder.h"

#include <algorithm>
#include <utility>

namespace Halvor::IOC {

AssemblyRegistrationBuilder::AssemblyRegistrationBuilder(std::vector<const Assembly*> assemblies)
    : _assemblies(std::move(assemblies)) {
    AsSelf();
}

AssemblyRegistrationBuilder& AssemblyRegistrationBuilder::As(const TypeInfo& type) {
    // Captured by reference, so `type` must outlive this builder.
    return As([&type](const TypeInfo& each) { return each.Is(type) ? TypeList{&type} : TypeList{}; });
}

AssemblyRegistrationBuilder& AssemblyRegistrationBuilder::As(
    std::function<const TypeInfo*(const TypeInfo&)> implementedType) {
    return As([map = std::move(implementedType)](const TypeInfo& each) { return TypeList{map(each)}; });
}

AssemblyRegistrationBuilder& AssemblyRegistrationBuilder::As(
    std::function<TypeList(const TypeInfo&)> implementedTypes) {
    _implementedTypes = std::move(implementedTypes);
    return *this;
}

AssemblyRegistrationBuilder& AssemblyRegistrationBuilder::AsSelf() {
    return As([](const TypeInfo& each) { return &each; });
}

AssemblyRegistrationBuilder& AssemblyRegistrationBuilder::AsInterfaces() {
    return As([](const TypeInfo& each) { return each.Interfaces(); });
}

AssemblyRegistrationBuilder& AssemblyRegistrationBuilder::AsInterfacesAndSelf() {
    return As([](const TypeInfo& each) {
        TypeList types = each.Interfaces();
        types.insert(types.begin(), &each);
        return types;
    });
}

AssemblyRegistrationBuilder& AssemblyRegistrationBuilder::OnActivated(Activation activate) {
    _onActivated = std::move(activate);
    return *this;
}

AssemblyRegistrationBuilder& AssemblyRegistrationBuilder::Where(Predicate predicate) {
    _filters.push_back(std::move(predicate));
    return *this;
}

AssemblyRegistrationBuilder& AssemblyRegistrationBuilder::Live(LifetimeScope lifetime) {
    _lifetime = lifetime;
    return *this;
}

bool AssemblyRegistrationBuilder::Accepts(const TypeInfo& type) const {
    // A generic type is recognised by its name alone: `Box<int>` ends with `>` and is refused. The
    // filters run last and stop at the first refusal.
    const bool isGeneric = type.Name.ends_with('>');
    return !isGeneric && !type.IsAbstract &&
           std::ranges::all_of(_filters, [&](const Predicate& filter) { return filter(type); });
}

std::vector<Registration> AssemblyRegistrationBuilder::Build() const {
    std::vector<Registration> registrations;
    for (const Assembly* assembly : _assemblies) {
        for (const TypeInfo* type : assembly->Types()) {
            if (!Accepts(*type)) continue;
            TypeList implemented = _implementedTypes(*type);
            if (implemented.empty()) continue;
            // Only the run-time type is known here, so no deduced constructor is passed and the
            // type's table must offer one.
            registrations.push_back({std::move(implemented), _lifetime, _onActivated, ConstructorOf(*type)});
        }
    }
    return registrations;
}

}  // namespace Halvor::IOC
