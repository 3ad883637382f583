/*
 * Answers requests by walking from the asked container up through its parents until one has an
 * answer. `Produce` picks the container that owns the object, reuses or creates it there, caches
 * it and takes over its disposal. `Create` resolves constructor arguments through the same walk,
 * starting at that owner. The cache, the activations and the construction stack point into
 * `_registrations`, which therefore must never change. After `Dispose` every request fails.
 */
#include "core/ioc/Context.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/ioc/Exceptions.h"

namespace Halvor::IOC {

namespace {

/// A pointer or handle asks for the thing it points at.
const TypeInfo& ServiceType(const TypeInfo& type) {
    return type.Kind == TypeKind::Pointer || type.Kind == TypeKind::Handle ? type.Element() : type;
}

/// An object is disposed even if its table does not mention that it can be.
std::shared_ptr<IDisposable> AsDisposable(const AnyValue& value) {
    if (value.Is<IDisposable>()) return value.As<std::shared_ptr<IDisposable>>();
    if (value.Is<Object>()) return std::dynamic_pointer_cast<IDisposable>(value.As<std::shared_ptr<Object>>());
    return nullptr;
}

void RefuseIf(bool disposed) {
    if (disposed) throw ObjectDisposedError("The container has been disposed.");
}

}  // namespace

Context::Context(std::vector<Registration> registrations, std::shared_ptr<Context> parent)
    : _parent(std::move(parent)), _registrations(std::move(registrations)) {
    for (const Registration& registration : _registrations) TakeOwnership(registration.Instance);
}

void Context::ActivateInstances() {
    for (const Registration& registration : _registrations) {
        if (registration.IsInstance() && registration.OnActivated)
            registration.OnActivated(*this, registration.Instance);
    }
}

AnyValue Context::Resolve(const TypeInfo& type) {
    try {
        Request request{ServiceType(type), *this};
        AnyValue instance = Answer(request);
        // Waits until the object is built and, unless transient, cached. Constructor arguments and
        // list elements use requests of their own, whose activations do not run.
        for (const auto& activate : request.Activations) activate();
        return instance;
    } catch (...) {
        throw Exceptions::TypeResolutionException("Can't resolve type " + type.FullName + ". Exception was thrown!",
                                                  std::current_exception());
    }
}

void Context::Dispose() {
    // The flag is set first, so a nested call does nothing and objects can no longer resolve here
    // while they are being disposed.
    if (std::exchange(_disposed, true)) return;
    for (const auto& disposable : _owned) disposable->Dispose();
}

AnyValue Context::Answer(Request& request) {
    for (Context* context = this; context; context = context->_parent.get()) {
        if (std::optional<AnyValue> instance = context->TryResolveHere(request)) return *std::move(instance);
    }
    throw Exceptions::MissingDependencyException(request.Type);
}

std::optional<AnyValue> Context::TryResolveHere(Request& request) {
    // Checked in each container on the way up, so a disposed parent makes the request fail instead
    // of being passed over.
    RefuseIf(_disposed);
    const auto cached = _cache.find(&request.Type);
    if (cached != _cache.end() && Shares(cached->second.back(), request.Requester))
        return cached->second.back().Instance;

    for (const Registration& registration : _registrations) {
        if (registration.CouldResolveType(request.Type)) return Produce(registration, request);
    }
    // Tried after the registrations, so a vector type registered here comes first. No match gives
    // an empty list, not an error.
    if (request.Type.Kind == TypeKind::List) {
        Collection collection{request.Type.Create()};
        Collect(request.Type, request.Requester, collection);
        return collection.List;
    }
    if (const auto* mark = request.Type.Attributes.Find<DeferredMark>()) return request.Requester.Defer(*mark);
    return std::nullopt;
}

AnyValue Context::Produce(const Registration& registration, Request& request) {
    Context& owner = OwnerOf(registration, request.Requester);
    if (const Resolved* cached = owner.FindCached(registration, request.Type)) return cached->Instance;

    AnyValue instance = registration.IsInstance() ? registration.Instance : owner.Create(registration, request.Type);
    // Stored under each implemented type, so that a request by interface and one by class find the
    // same object. Transient objects are not stored, yet a disposable one is still kept by
    // `TakeOwnership` for as long as the container lives.
    if (registration.Lifetime != LifetimeScope::Transient) {
        for (const TypeInfo* type : registration.ImplementedTypes)
            owner._cache[type].push_back({&registration, instance});
    }
    // Ready instances were taken over in the constructor and are activated by `ActivateInstances`,
    // so neither is repeated here.
    if (!registration.IsInstance()) {
        owner.TakeOwnership(instance);
        if (registration.OnActivated) {
            request.Activations.emplace_back([&registration, &requester = request.Requester, instance] {
                registration.OnActivated(requester, instance);
            });
        }
    }
    return instance;
}

AnyValue Context::Create(const Registration& registration, const TypeInfo& requested) {
    // Dependencies only ever lead to this container or above it, so a cycle lies within one container.
    auto link = std::ranges::find(_underConstruction, &registration, [](const auto& each) { return each.first; });
    if (link != _underConstruction.end()) {
        std::string cycle = "Dependency cycle: ";
        // Starts at the first repeated link: if C needs A, A needs B and B needs A, the text is `A
        // -> B -> A`, without C.
        for (; link != _underConstruction.end(); ++link) cycle += link->second->FullName + " -> ";
        throw Exceptions::TypeResolutionException(cycle + requested.FullName);
    }

    _underConstruction.emplace_back(&registration, &requested);
    try {
        AnyValue instance = registration.Create(*this, [this](const TypeInfo& parameter) {
            Request request{ServiceType(parameter), *this};
            return Answer(request);
        });
        _underConstruction.pop_back();
        return instance;
    } catch (...) {
        // Without this, a later request for the same registration would look like a cycle.
        _underConstruction.pop_back();
        throw;
    }
}

void Context::Collect(const TypeInfo& listType, Context& requester, Collection& collection) {
    RefuseIf(_disposed);
    const TypeInfo& element = ServiceType(listType.Element());
    const auto add = [&](const Registration* source, const AnyValue& instance) {
        listType.Append(collection.List.Data().get(), instance);
        collection.Sources.insert(source);
    };

    // Objects already made come first: with singletons X and Y registered and only Y made, the
    // list is Y, X. This loop must not call `Produce`, which adds to the cache.
    if (const auto cached = _cache.find(&element); cached != _cache.end()) {
        for (const Resolved& entry : cached->second) {
            if (Shares(entry, requester)) add(entry.Source, entry.Instance);
        }
    }
    for (const Registration& registration : _registrations) {
        // A parent's scoped registration is cached in the child that asked. `Sources` keeps it
        // from being added again when the recursion reaches the parent.
        if (!registration.CouldResolveType(element) || collection.Sources.contains(&registration)) continue;
        Request request{element, requester};
        add(&registration, Produce(registration, request));
    }
    if (_parent) _parent->Collect(listType, requester, collection);
}

AnyValue Context::Defer(const DeferredMark& mark) {
    // Held weakly, since the container owns whoever keeps the function.
    return mark.Make([context = Ref(this), target = mark.Target] { return context->Resolve(target()); });
}

Context& Context::OwnerOf(const Registration& registration, Context& requester) {
    return registration.Lifetime == LifetimeScope::Singleton ? *this : requester;
}

// Keeps a child that walks up to its parent from receiving the parent's own scoped object.
bool Context::Shares(const Resolved& entry, const Context& requester) const {
    return entry.Source->Lifetime == LifetimeScope::Singleton || &requester == this;
}

const Context::Resolved* Context::FindCached(const Registration& registration, const TypeInfo& type) const {
    const auto cached = _cache.find(&type);
    if (cached == _cache.end()) return nullptr;
    // Matched by source, since several registrations can share a type.
    const auto entry = std::ranges::find(cached->second, &registration, &Resolved::Source);
    return entry == cached->second.end() ? nullptr : &*entry;
}

void Context::TakeOwnership(const AnyValue& instance) {
    if (auto disposable = AsDisposable(instance)) _owned.push_back(std::move(disposable));
}

}  // namespace Halvor::IOC
