/*
 * Builds an asset's container at the first read and, by default, chains it below the container
 * that the base reference leads to. Preparing the child's builder reads the parent, so missing
 * ancestors are built first, up to the global context.
 */
#include "core/ioc/ScriptedContext.h"

#include <utility>

#include "core/ioc/GlobalContext.h"

namespace Halvor::IOC::Injector {

void ScriptedContext::Describe(TypeTable<ScriptedContext>& type) {
    type.Base<Engine::Asset>();
    type.Field("baseContextReference", &ScriptedContext::_baseContextReference);
}

std::shared_ptr<IContext> ScriptedContext::ContextOf(const ScriptedContextReference& parent) {
    std::shared_ptr<ScriptedContext> asset = parent.ScriptedContext();
    if (!asset || asset->IsDestroyed()) asset = GlobalContext::Instance();
    return asset->Context();
}

ContextBuilder ScriptedContext::BuilderBelow(const ScriptedContextReference& parent) {
    ContextBuilder builder;
    builder.UseParent(ContextOf(parent));
    return builder;
}

std::shared_ptr<IContext> ScriptedContext::Context() {
    if (_context) return _context;
    // Catches a cycle of base references: with A based on B and B on A, reading A reads B, which
    // reads A again and throws here instead of recursing forever.
    if (std::exchange(_building, true))
        throw InvalidOperationError("The context " + Name + " needs itself in order to be built.");
    try {
        ContextBuilder builder = CreateContextBuilder();
        Initialize(builder);
        const std::shared_ptr<IContext> context = builder.Build();
        OnContextBuilt(*context);
        // Stored only once OnContextBuilt has returned, so after a failure the next read builds
        // afresh.
        _context = context;
    } catch (...) {
        _building = false;
        throw;
    }
    _building = false;
    return _context;
}

ContextBuilder ScriptedContext::CreateContextBuilder() {
    // The global context gets no parent, because an empty reference would lead it back to itself.
    return GlobalContext::Instance().get() == this ? ContextBuilder() : BuilderBelow(_baseContextReference);
}

void ScriptedContext::Reset() {
    if (_context) std::exchange(_context, nullptr)->Dispose();
}

void ScriptedContext::OnDestroy() {
    if (_context) BeforeContextDispose(*_context);
    Reset();
}

}  // namespace Halvor::IOC::Injector
