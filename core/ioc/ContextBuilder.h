#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ioc/AssemblyRegistrationBuilder.h"
#include "core/ioc/Construction.h"
#include "core/ioc/TypeRegistrationBuilder.h"

namespace Halvor::IOC {

class Context;

/// Collects registrations and makes a container of them. For any one type the latest registration wins.
/// The builders that it hands out stay valid for as long as it lives.
class ContextBuilder {
public:
    /// T is made on first request by its longest constructor of dependencies (`shared_ptr<S>`, `Ref<C>`,
    /// `std::vector` of either, `Func<S>`, `Lazy<S>`), unless its table states constructors: then by the last of those.
    template <class T>
    TypeRegistrationBuilder& Register() {
        return Register(TypeOf<T>(), Construction::Deduce<T>());
    }

    TypeRegistrationBuilder& Register(const TypeInfo& type, ConstructorInfo deduced = nullptr);

    template <class T>
    TypeRegistrationBuilder& Register(std::type_identity_t<std::function<std::shared_ptr<T>(IContext&)>> factory) {
        return RegisterFactory(TypeOf<T>(), [factory = std::move(factory)](IContext& context, const ArgumentSource&) {
            return AnyValue::From(factory(context));
        });
    }

    /// The container disposes the instance along with itself.
    template <class T>
    TypeRegistrationBuilder& RegisterInstance(std::shared_ptr<T> instance) {
        return RegisterInstance(TypeOf<T>(), AnyValue::From(std::move(instance)));
    }

    template <class T>
    TypeRegistrationBuilder& RegisterInstance(const Ref<T>& instance) {
        return RegisterInstance(instance.Lock());
    }

    TypeRegistrationBuilder& RegisterInstance(const TypeInfo& declaredType, AnyValue instance);

    AssemblyRegistrationBuilder& RegisterAssemblyTypes(std::vector<const Assembly*> assemblies);

    /// Fails with `ArgumentError` unless `context` came from a builder.
    ContextBuilder& UseParent(const std::shared_ptr<IContext>& context);

    /// Also runs the activation actions of the instances, the last registered first.
    std::shared_ptr<IContext> Build() const;

private:
    TypeRegistrationBuilder& RegisterFactory(const TypeInfo& type, Registration::Creator create);

    template <class Builder, class... Args>
    Builder& Add(Args&&... args);

    std::vector<std::unique_ptr<IRegistrationBuilder>> _builders;  // Newest first.
    std::shared_ptr<Context> _parent;
};

}  // namespace Halvor::IOC
