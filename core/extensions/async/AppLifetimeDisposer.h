#pragma once

#include <utility>

#include "engine/scene/Component.h"
#include "runtime/Event.h"

namespace Extension {

/// Lives for the whole run and cleans up at its end.
class AppLifetimeDisposer : public Engine::Component {
public:
    static void Describe(TypeTable<AppLifetimeDisposer>& type) { type.Base<Engine::Component>(); }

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
