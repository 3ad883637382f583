/*
 * Keeps the scene tree and works out which of its objects are active. Placing an object detaches
 * it from its old list, adds it to the new one and then updates activity, which first settles the
 * flags of the whole subtree and only then calls the components. Destruction is merely queued
 * here; the world carries it out later and uses the detaching and marking steps below.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Engine {

Ref<SceneObject> SceneObject::Create(std::string name) {
    const auto object = CreateDetached(std::move(name));
    object->MoveToScene(World::Current().ActiveScene());
    return object;
}

// The transform is added first, which puts it at the front of the component list. With no scene or
// parent the object is inactive, so nothing is created yet.
std::shared_ptr<SceneObject> SceneObject::CreateDetached(std::string name, std::shared_ptr<Transform> transform) {
    if (!transform) transform = New<Transform>();
    auto object = New<SceneObject>();
    object->Name = std::move(name);
    object->_transform = transform.get();
    object->AddComponent(std::move(transform));
    return object;
}

SceneObject::~SceneObject() {
    // A child can outlive its parent when something else shares ownership, and must not keep a
    // dangling pointer.
    for (const auto& child : _children) child->_parent = nullptr;
}

// Climbs to the topmost object, since only that one stores its scene.
Scene* SceneObject::GetScene() const {
    return _parent ? _parent->GetScene() : _scene;
}

void SceneObject::SetActive(bool active) {
    _activeSelf = active;
    UpdateActivity();
}

void SceneObject::SetParent(SceneObject& parent) {
    // The walk starts at the new parent itself, so an object is also refused as its own parent. A
    // cycle would make the upward walks endless and let the objects own each other.
    for (const SceneObject* above = &parent; above; above = above->_parent) {
        if (above == this) throw InvalidOperationError(Name + " cannot be placed below itself.");
    }
    // Detach clears the parent pointer, so the new one is set afterwards. An object already below
    // this parent moves to the end of the list.
    parent._children.push_back(Detach());
    _parent = &parent;
    UpdateActivity();
}

void SceneObject::MoveToScene(Scene& scene) {
    scene._roots.push_back(Detach());
    _scene = &scene;
    UpdateActivity();
}

void SceneObject::SetAsFirstSibling() {
    // Stable, so that the other siblings keep their order: A, B, C with C moved becomes C, A, B.
    if (auto* siblings = Siblings())
        std::ranges::stable_partition(*siblings, [this](auto& s) { return s.get() == this; });
}

void SceneObject::SetAsLastSibling() {
    if (auto* siblings = Siblings())
        std::ranges::stable_partition(*siblings, [this](auto& s) { return s.get() != this; });
}

void SceneObject::KeepAcrossLoads() {
    MoveToScene(World::Current()._kept);
}

void SceneObject::Destroy() {
    if (!IsDestroyed()) World::Current()._doomedObjects.emplace_back(this);
}

void SceneObject::AddComponent(std::shared_ptr<Component> component) {
    // The reference is to the component, not to its slot in the list, so it stays valid if
    // creation adds further components and the list grows.
    Component& added = *_components.emplace_back(std::move(component));
    added._sceneObject = this;
    if (!_activeInHierarchy) return;
    added.Create();
    added.UpdateRunning();
}

std::vector<Component*> SceneObject::ComponentsBelow() const {
    std::vector<Component*> components;
    CollectComponents(components);
    return components;
}

void SceneObject::CollectComponents(std::vector<Component*>& components) const {
    for (const auto& component : _components) components.push_back(component.get());
    for (const auto& child : _children) child->CollectComponents(components);
}

std::vector<std::shared_ptr<SceneObject>>* SceneObject::Siblings() const {
    return _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
}

std::shared_ptr<SceneObject> SceneObject::Detach() {
    // The list may hold the last owning pointer; this one keeps the object alive until the caller
    // has stored it.
    auto self = SharedFrom(this);
    if (auto* siblings = Siblings()) std::erase(*siblings, self);
    _parent = nullptr;
    _scene = nullptr;
    return self;
}

void SceneObject::DetachAll(const std::vector<std::shared_ptr<SceneObject>>& objects) {
    // Taking siblings out one at a time would cost the square of their number: a scene's roots are many.
    std::vector<const SceneObject*> leaving;
    // Objects with the same parent name the same list, so duplicates are removed below and each
    // list is swept once.
    std::vector<std::vector<std::shared_ptr<SceneObject>>*> lists;
    for (const auto& object : objects) {
        leaving.push_back(object.get());
        if (auto* siblings = object->Siblings()) lists.push_back(siblings);
    }
    std::ranges::sort(leaving);
    std::ranges::sort(lists);
    lists.erase(std::ranges::unique(lists).begin(), lists.end());
    for (auto* siblings : lists) {
        std::erase_if(*siblings,
                      [&](const auto& sibling) { return std::ranges::binary_search(leaving, sibling.get()); });
    }
    for (const auto& object : objects) {
        object->_parent = nullptr;
        object->_scene = nullptr;
    }
}

void SceneObject::UpdateActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    Notify(std::move(affected), _activeInHierarchy);
}

void SceneObject::Notify(std::vector<Component*> affected, bool activated) {
    // Stable, so components of equal execution order keep the hierarchy order in which they were
    // collected.
    std::ranges::stable_sort(affected, {}, &Component::ExecutionOrder);
    if (activated) {
        // All are listed first, so that a creation step can find components whose own is still to come.
        for (Component* component : affected) {
            if (!component->_tornDown) World::Current().Enlist(*component);
        }
    }
    // When a widget hides itself on creation, the components below it are still created now.
    for (Component* component : affected) {
        if (activated) component->Create();
        component->UpdateRunning();
    }
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && (_parent ? _parent->_activeInHierarchy : _scene != nullptr);
    // An unchanged object ends the descent, because what lies below depends on it alone. Hiding a
    // parent thus skips a child that was hidden already, together with its subtree.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActivity(affected);
}

void SceneObject::MarkTreeDestroyed() {
    MarkDestroyed();
    // Cleared directly, without notifying, as the world has torn the components down before this.
    _activeInHierarchy = false;
    for (const auto& component : _components) component->MarkDestroyed();
    for (const auto& child : _children) child->MarkTreeDestroyed();
}

}  // namespace Engine
