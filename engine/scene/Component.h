#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A behaviour attached to a scene object, which owns it. A failure in one of its callbacks is logged, and the
/// frame goes on.
class Component : public Object {
public:
    static void Describe(TypeTable<Component>& type);

    /// These fail with `NullReferenceError` once the scene object has been destroyed.
    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const { return _sceneObject->GetTransform(); }

    /// Another component of the same object, or null.
    template <class T>
    Ref<T> GetComponent() const {
        return _sceneObject->GetComponent<T>();
    }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, and on an object that is active in the hierarchy.
    bool IsRunning() const { return _running; }

    /// Destroys the component alone, at the end of the frame.
    void Destroy();

    /// Within a pass lower orders run first, and they are destroyed last. Must not change.
    virtual int ExecutionOrder() const { return 0; }

protected:
    /// Once, when the object is first active in the hierarchy, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    /// After the frame's delays and tweens have run.
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnAfterRender() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. Everything that is destroyed along with this component can still be used here.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    void Create();
    void UpdateRunning();
    void TearDown();

    Ref<SceneObject> _sceneObject;
    bool _enabled = true;
    bool _enlisted = false;  // In the world's list, which both activation and creation may ask for.
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _tornDown = false;
};

}  // namespace Engine
