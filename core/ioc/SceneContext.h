#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/ioc/Injection.h"
#include "core/ioc/ScriptedContextReference.h"

namespace Halvor::IOC {

/// Owns the container of its scene: collects registrations when created, builds at the start, disposes when destroyed.
class SceneContext : public Engine::Component {
public:
    static void Describe(TypeTable<SceneContext>& type);

    /// Null until the scene has started.
    const std::shared_ptr<IContext>& Context() const { return _context; }

    /// So that the scene's components have been injected by the time they start.
    int ExecutionOrder() const override { return -100; }

protected:
    std::shared_ptr<IContext> GetParentContext() const;

    virtual ContextBuilder CreateContextBuilder();
    virtual void Install(ContextBuilder& /*contextBuilder*/) {}
    virtual void OnContextBuilt(IContext& /*context*/) {}
    virtual void BeforeContextDispose(IContext& /*context*/) {}

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Injector::ScriptedContextReference _scriptedContextReference;
    std::vector<Ref<Engine::Component>> _sceneBindings;  // Injected from the last to the first.
    std::optional<ContextBuilder> _contextBuilder;
    std::shared_ptr<IContext> _context;
};

}  // namespace Halvor::IOC
