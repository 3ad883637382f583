/*
 * Takes a component through creation, switching on and off, and teardown, with flags that keep
 * each callback from repeating out of turn.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/scene/World.h"
#include "runtime/EngineLog.h"

namespace Engine {

void Component::Describe(TypeTable<Component>& type) {
    type.Property("enabled", &Component::Enabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    UpdateRunning();
}

void Component::Destroy() {
    if (!_tornDown) World::Current()._doomedComponents.emplace_back(this);
}

void Component::Create() {
    // The flag is set before `OnCreate` runs, so a nested call does nothing.
    if (_tornDown || std::exchange(_created, true)) return;
    World::Current().Enlist(*this);
    EngineLog::Guard([this] { OnCreate(); });
}

void Component::UpdateRunning() {
    const bool running = _created && _enabled && !_tornDown && _sceneObject->ActiveInHierarchy();
    // Stored before the callback, which therefore sees the new state; an unchanged state calls
    // nothing.
    if (std::exchange(_running, running) == running) return;
    EngineLog::Guard([this, running] { running ? OnEnable() : OnDisable(); });
}

void Component::TearDown() {
    if (std::exchange(_tornDown, true)) return;
    // With `_tornDown` set this can only switch off, so `OnDisable` precedes `OnDestroy`.
    UpdateRunning();
    if (_created) EngineLog::Guard([this] { OnDestroy(); });
}

}  // namespace Engine
