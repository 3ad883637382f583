/*
 * Lets other code reach a scene's camera through a reference set in the scene data, which is not
 * required and so may be null.
 */
#pragma once

#include "engine/scene/Camera.h"

namespace App {

/// Names the camera of a scene.
class BaseCameraHolder final : public Engine::Component {
public:
    static void Describe(TypeTable<BaseCameraHolder>& type) {
        type.Base<Component>();
        type.Field("BaseCamera", &BaseCameraHolder::_baseCamera);
    }

    const Ref<Engine::Camera>& BaseCamera() const { return _baseCamera; }

private:
    Ref<Engine::Camera> _baseCamera;
};

}  // namespace App
