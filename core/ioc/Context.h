#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/ioc/Registration.h"

namespace Halvor::IOC {

/// The container behind `IContext`, made by `ContextBuilder`. Only its cache and what it owns change after that.
class Context final : public Object, public IContext {
public:
    /// Earlier registrations win over later ones. `parent` may be null.
    Context(std::vector<Registration> registrations, std::shared_ptr<Context> parent);

    static void Describe(TypeTable<Context>& type) { type.Implements<IContext>(); }

    /// Runs the activation actions of the ready instances, in order.
    void ActivateInstances();

    using IContext::Resolve;
    AnyValue Resolve(const TypeInfo& type) override;

    /// Disposes the ready instances, then what was made here, oldest first. Does nothing the second time.
    void Dispose() override;

private:
    struct Request {
        const TypeInfo& Type;
        Context& Requester;
        std::vector<std::function<void()>> Activations;  ///< Run only for a top-level request.
    };

    struct Resolved {
        const Registration* Source;
        AnyValue Instance;
    };

    struct Collection {
        AnyValue List;
        std::set<const Registration*> Sources;
    };

    AnyValue Answer(Request& request);
    std::optional<AnyValue> TryResolveHere(Request& request);
    AnyValue Produce(const Registration& registration, Request& request);
    AnyValue Create(const Registration& registration, const TypeInfo& requested);
    void Collect(const TypeInfo& listType, Context& requester, Collection& collection);
    AnyValue Defer(const DeferredMark& mark);

    Context& OwnerOf(const Registration& registration, Context& requester);
    bool Shares(const Resolved& entry, const Context& requester) const;
    const Resolved* FindCached(const Registration& registration, const TypeInfo& type) const;
    void TakeOwnership(const AnyValue& instance);

    std::shared_ptr<Context> _parent;
    const std::vector<Registration> _registrations;
    std::map<const TypeInfo*, std::vector<Resolved>> _cache;
    std::vector<std::shared_ptr<IDisposable>> _owned;
    std::vector<std::pair<const Registration*, const TypeInfo*>> _underConstruction;
    bool _disposed = false;
};

}  // namespace Halvor::IOC
