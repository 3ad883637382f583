#pragma once

#include <utility>

#include "engine/scene/Component.h"
#include "runtime/Event.h"

namespace Extension {

/// Lives for the whole run and cleans up at its end.
class AppLifetimeDisposer : public Engine::Component {
public:
    /// Below that of every other component kept across loads. They are destroyed together at exit, lowest last, so its
    /// actions run after all of theirs.
    static constexpr int Order = -1000;

    static void Describe(TypeTable<AppLifetimeDisposer>& type) { type.Base<Engine::Component>(); }

    int ExecutionOrder() const override { return Order; }

    /// Actions run in the order added, once for each addition; a failing one stops the rest. Like any delegate, one
    /// that is bound to an owner is skipped if the owner has gone by then.
    void Add(Delegate<> dispose) { _onDispose.Add(std::move(dispose)); }

protected:
    void OnCreate() override { GetSceneObject().KeepAcrossLoads(); }
    void OnDestroy() override { std::exchange(_onDispose, {})(); }

private:
    Event<> _onDispose;
};

}  // namespace Extension
