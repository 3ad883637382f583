#pragma once

#include "engine/scene/Component.h"

namespace App::Boot {

/// Makes its object live until exit, and then removes itself.
class KeepAliveComponent : public Engine::Component {
public:
    static void Describe(TypeTable<KeepAliveComponent>& type) { type.Base<Engine::Component>(); }

protected:
    void OnCreate() override {
        GetSceneObject().KeepAcrossLoads();
        Destroy();
    }
};

}  // namespace App::Boot
