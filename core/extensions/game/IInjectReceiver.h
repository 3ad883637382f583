#pragma once

#include "engine/scene/Component.h"

namespace Extension {

/// A scene component that wants to be registered in its scene's container, and so to be injected.
class IInjectReceiver {
public:
    virtual ~IInjectReceiver() = default;

    /// The receiver itself.
    virtual Ref<Engine::Component> Component() { return dynamic_cast<Engine::Component*>(this); }
};

}  // namespace Extension
