#pragma once

#include <memory>

#include "core/ioc/ContextBuilder.h"
#include "core/ioc/ScriptedContextReference.h"
#include "engine/assets/Asset.h"

namespace Halvor::IOC::Injector {

/// An asset that holds a container, which outlives the scenes below it.
class ScriptedContext : public Engine::Asset {
public:
    static void Describe(TypeTable<ScriptedContext>& type);

    /// The container of the referenced asset, or else of the global context.
    static std::shared_ptr<IContext> ContextOf(const ScriptedContextReference& parent);

    /// A builder whose parent is that container.
    static ContextBuilder BuilderBelow(const ScriptedContextReference& parent);

    /// Built at the first read.
    std::shared_ptr<IContext> Context();

protected:
    virtual ContextBuilder CreateContextBuilder();
    virtual void Initialize(ContextBuilder& contextBuilder) = 0;
    virtual void OnContextBuilt(IContext& /*context*/) {}
    virtual void BeforeContextDispose(IContext& /*context*/) {}

    /// Disposes the container, if any. The next read builds a new one.
    void Reset();

    void OnDestroy() override;

private:
    ScriptedContextReference _baseContextReference;
    std::shared_ptr<IContext> _context;
    bool _building = false;
};

}  // namespace Halvor::IOC::Injector
