/*
 * Keeps one builder for each registration call and turns them all into a `Context` in `Build`. A
 * container takes the first registration that fits, so builders are stored newest first to let the
 * latest call win. Settings made on a returned builder count if they are made before `Build`.
 */
#include "core/ioc/ContextBuilder.h"

#include <algorithm>
#include <iterator>

#include "core/ioc/Context.h"

namespace Halvor::IOC {

using Verify = TypeRegistrationBuilder::Verify;

template <class Builder, class... Args>
Builder& ContextBuilder::Add(Args&&... args) {
    // Registering A and then B gives the list B, A. Inserting moves the owning pointers, not the
    // builders, so references handed out earlier still hold.
    _builders.insert(_builders.begin(), std::make_unique<Builder>(std::forward<Args>(args)...));
    return static_cast<Builder&>(*_builders.front());
}

TypeRegistrationBuilder& ContextBuilder::Register(const TypeInfo& type, ConstructorInfo deduced) {
    return Add<TypeRegistrationBuilder>(type, ConstructorOf(type, deduced), Verify::Yes);
}

TypeRegistrationBuilder& ContextBuilder::RegisterFactory(const TypeInfo& type, Registration::Creator create) {
    return Add<TypeRegistrationBuilder>(type, std::move(create), Verify::No);
}

TypeRegistrationBuilder& ContextBuilder::RegisterInstance(const TypeInfo& declaredType, AnyValue instance) {
    return Add<TypeRegistrationBuilder>(declaredType, std::move(instance));
}

AssemblyRegistrationBuilder& ContextBuilder::RegisterAssemblyTypes(std::vector<const Assembly*> assemblies) {
    return Add<AssemblyRegistrationBuilder>(std::move(assemblies));
}

ContextBuilder& ContextBuilder::UseParent(const std::shared_ptr<IContext>& context) {
    if (!context) throw ArgumentNullError("context");
    std::shared_ptr<Context> parent = std::dynamic_pointer_cast<Context>(context);
    // A container walks its parents through private members of `Context`, so no other `IContext`
    // will do. A failed call keeps the previous parent.
    if (!parent) throw ArgumentError(AnyValue::From(context).Type()->Name + " can't be used as parent context");
    _parent = std::move(parent);
    return *this;
}

std::shared_ptr<IContext> ContextBuilder::Build() const {
    std::vector<Registration> registrations;
    for (const auto& builder : _builders) std::ranges::move(builder->Build(), std::back_inserter(registrations));
    const auto context = New<Context>(std::move(registrations), _parent);
    // Only now are all registrations in place, so an activation can resolve any of them.
    context->ActivateInstances();
    return context;
}

}  // namespace Halvor::IOC
