#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/Ref.h"
#include "runtime/TypeTable.h"

namespace Engine {

class Component;
class Scene;
class Transform;

/// A node of the scene tree: a name, a transform, further components and children. Its parent or scene owns it.
class SceneObject final : public Object {
public:
    /// A new object at the top of the active scene.
    static Ref<SceneObject> Create(std::string name);

    /// An object in no scene yet, whose components wait until it is placed with `SetParent` or `MoveToScene`.
    /// Without `transform` it gets a plain one.
    static std::shared_ptr<SceneObject> CreateDetached(std::string name, std::shared_ptr<Transform> transform = {});

    ~SceneObject() override;

    std::string Name;
    /// A number by which the game may group objects; the engine draws and picks every layer alike.
    int Layer = 0;

    Transform& GetTransform() const { return *_transform; }

    /// Null while detached.
    Scene* GetScene() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    /// Components are created, enabled and disabled inside this call.
    void SetActive(bool active);

    /// Null at the top of a scene.
    SceneObject* Parent() const { return _parent; }

    /// Back to front for the user interface. Destroyed children stay until the end of the frame.
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return _children; }

    /// Makes this the last child of `parent`, keeping its local placement.
    void SetParent(SceneObject& parent);
    void MoveToScene(Scene& scene);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    /// Moves the object out of its scene, so that it lives until exit.
    void KeepAcrossLoads();

    /// Destroys the object and all below it at the end of the frame. Asking again changes nothing.
    void Destroy();

    /// The transform first, then the others in the order added.
    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

    /// The object takes ownership. On an object that is active in the hierarchy, the component is created and enabled
    /// inside the call.
    void AddComponent(std::shared_ptr<Component> component);

    template <class T>
    Ref<T> AddComponent() {
        const auto component = New<T>();
        AddComponent(component);
        return component;
    }

    /// The first component that is a T, which may be an interface; or null.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// On this object or the nearest one above that has a T; or null.
    template <class T>
    Ref<T> GetComponentInParents() const {
        const Ref<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParents<T>();
    }

    /// Every T on this object and below it, inactive ones included, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> matches;
        for (Component* component : ComponentsBelow()) {
            if (T* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
        }
        return matches;
    }

private:
    friend class World;

    std::vector<Component*> ComponentsBelow() const;
    void CollectComponents(std::vector<Component*>& components) const;
    std::vector<std::shared_ptr<SceneObject>>* Siblings() const;
    std::shared_ptr<SceneObject> Detach();
    /// The same for many at once, with one pass over each list of siblings.
    static void DetachAll(const std::vector<std::shared_ptr<SceneObject>>& objects);
    void UpdateActivity();
    static void Notify(std::vector<Component*> affected, bool activated);
    void SpreadActivity(std::vector<Component*>& affected);
    void MarkTreeDestroyed();

    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;  // Set only at the top of a scene.
    Transform* _transform = nullptr;
    std::vector<std::shared_ptr<Component>> _components;
    std::vector<std::shared_ptr<SceneObject>> _children;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
};

}  // namespace Engine
