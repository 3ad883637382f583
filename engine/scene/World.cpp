/*
 * Owns the loaded scenes and runs the frame passes over one list of created components, sorted by
 * execution order. Objects and components enter that list when they become active and leave it on
 * destruction. Requests to destroy are gathered in three queues, which DestroyDoomed empties, so
 * the tree is not cut up in the middle of a pass.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

#include "runtime/EngineLog.h"

namespace Engine {
namespace {

World* current = nullptr;

}  // namespace

World::World() {
    if (current) throw InvalidOperationError("There is a world already.");
    current = this;
}

World::~World() {
    // Comes before the pointer is cleared, since teardown callbacks may still ask for the current
    // world.
    DestroyAll();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw InvalidOperationError("There is no world.");
    return *current;
}

Scene& World::AddScene(std::string name, const std::vector<std::shared_ptr<SceneObject>>& roots) {
    Scene& scene = _scenes.emplace_back(std::move(name));
    if (_active == &_kept) _active = &scene;

    // Every object is in place and active before the first callback runs, so that each can find the others.
    std::vector<Component*> components;
    for (const auto& root : roots) {
        // Switched off while being placed, so that MoveToScene activates nothing. The flag is then
        // restored, and the components of all roots are gathered for a single notification.
        const bool active = std::exchange(root->_activeSelf, false);
        root->MoveToScene(scene);
        root->_activeSelf = active;
        root->SpreadActivity(components);
    }
    SceneObject::Notify(std::move(components), true);
    return scene;
}

void World::RemoveScene(Scene& scene) {
    // A scene is queued once, as a second entry would point to a scene already erased.
    if (std::ranges::find(_doomedScenes, &scene) == _doomedScenes.end()) _doomedScenes.push_back(&scene);
}

void World::RemoveAllScenes() {
    for (auto scene = _scenes.rbegin(); scene != _scenes.rend(); ++scene) RemoveScene(*scene);
}

Scene* World::FindScene(std::string_view name) {
    const auto found = std::ranges::find(_scenes, name, &Scene::Name);
    return found == _scenes.end() ? nullptr : &*found;
}

void World::RunStart() {
    for (Component* component : std::vector(_created)) {
        // A component that is not running keeps its flag unset and gets its start in a later pass.
        // The flag is set before the call, so a start is attempted once.
        if (!component->_running || std::exchange(component->_started, true)) continue;
        EngineLog::Guard([component] { component->OnStart(); });
    }
}

void World::Run(void (Component::*callback)()) {
    // A copy, since a callback may create components.
    for (Component* component : std::vector(_created)) {
        if (component->_running && component->_started) EngineLog::Guard([=] { (component->*callback)(); });
    }
}

void World::DestroyDoomed() {
    // Destruction callbacks may doom more.
    while (!_doomedScenes.empty() || !_doomedObjects.empty() || !_doomedComponents.empty()) {
        // The queue is swapped for an empty one first, so callbacks can add to it without
        // disturbing this loop.
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            // Held here so that the component outlives its removal from the object's list.
            const std::shared_ptr<Component> component = doomed.Lock();
            if (!component) continue;
            component->TearDown();
            component->MarkDestroyed();
            std::erase(_created, component.get());
            std::erase(component->GetSceneObject()._components, component);
        }
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            if (object) DestroyNow({object.Lock()});
        }
        for (Scene* scene : std::exchange(_doomedScenes, {})) {
            while (!scene->Roots().empty()) DestroyNow(scene->Roots());
            // Read before the scene is erased; the newest remaining scene then takes over, or the
            // kept one if none is left.
            const bool wasActive = _active == scene;
            _scenes.remove_if([scene](const Scene& each) { return &each == scene; });
            if (wasActive) _active = _scenes.empty() ? &_kept : &_scenes.back();
        }
    }
}

void World::DestroyAll() {
    RemoveAllScenes();
    DestroyDoomed();
    while (!_kept.Roots().empty()) DestroyNow(_kept.Roots());
}

void World::Enlist(Component& component) {
    if (std::exchange(component._enlisted, true)) return;
    // The upper bound places a newcomer behind its equals: an order of 0 joining 0, 0, 10 goes
    // third.
    const auto place = std::ranges::upper_bound(_created, component.ExecutionOrder(), {}, &Component::ExecutionOrder);
    _created.insert(place, &component);
}

// Takes the list by value, because callers pass a scene's own roots and detaching empties that
// list. The copy also keeps the objects alive to the end.
void World::DestroyNow(std::vector<std::shared_ptr<SceneObject>> objects) {
    std::vector<Component*> components;
    for (const auto& object : objects) object->CollectComponents(components);
    std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
    // Teardown runs opposite to creation, so at equal execution order children go before their
    // parents.
    std::ranges::reverse(components);
    for (Component* component : components) component->TearDown();

    for (const auto& object : objects) object->MarkTreeDestroyed();
    SceneObject::DetachAll(objects);
    // Must run while the objects are still held, since it reads each component through a raw
    // pointer.
    std::erase_if(_created, [](const Component* component) { return component->IsDestroyed(); });
}

}  // namespace Engine
