#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What fills a rectangle of a canvas while it is running. This base draws nothing, but can be hit by the pointer.
class Graphic : public Component {
public:
    static void Describe(TypeTable<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Whether a press within the rectangle stops here, however transparent the graphic is.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool raycastTarget) { _raycastTarget = raycastTarget; }

private:
    Color _color;
    bool _raycastTarget = true;
};

}  // namespace Engine
