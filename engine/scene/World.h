#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// The loaded scenes, and the passes that call their components. The host owns it; one exists at a time.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Fails with `InvalidOperationError` when there is none.
    static World& Current();

    /// Adds a scene of detached objects, whose components are then created together in execution order.
    /// The first scene becomes the active one.
    Scene& AddScene(std::string name, const std::vector<std::shared_ptr<SceneObject>>& roots = {});

    /// Destroys the scene and its objects at the end of the frame.
    void RemoveScene(Scene& scene);
    void RemoveAllScenes();

    /// The oldest loaded scene of that name, or null.
    Scene* FindScene(std::string_view name);

    /// Where new objects go. While no scene is loaded, that is among the objects kept across loads.
    Scene& ActiveScene() { return *_active; }
    void SetActiveScene(Scene& scene) { _active = &scene; }

    /// Every T on an active object of any scene, in execution order and then in order of creation.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> matches;
        for (Component* component : _created) {
            T* match = dynamic_cast<T*>(component);
            if (match && component->GetSceneObject().ActiveInHierarchy()) matches.emplace_back(match);
        }
        return matches;
    }

    /// The first of `FindAll`, or null.
    template <class T>
    Ref<T> Find() const {
        const std::vector<Ref<T>> matches = FindAll<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    /// The passes of a frame, which the host calls in this order.
    void RunStart();
    void RunFixedUpdate() { Run(&Component::OnFixedUpdate); }
    void RunUpdate() { Run(&Component::OnUpdate); }
    void RunLateUpdate() { Run(&Component::OnLateUpdate); }
    void DestroyDoomed();

    /// For whoever draws the frame.
    void RunAfterRender() { Run(&Component::OnAfterRender); }

    /// Destroys the scenes, newest first, and then the objects kept across loads.
    void DestroyAll();

private:
    friend class Component;
    friend class SceneObject;

    void Enlist(Component& component);
    void Run(void (Component::*callback)());
    void DestroyNow(std::vector<std::shared_ptr<SceneObject>> objects);

    std::list<Scene> _scenes;
    Scene _kept{"Kept across loads"};
    Scene* _active = &_kept;
    std::vector<Component*> _created;  // In execution order. Entries leave only as their components are destroyed.
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Scene*> _doomedScenes;
};

}  // namespace Engine
