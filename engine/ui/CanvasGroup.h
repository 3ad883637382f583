#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades everything on and below its object together, and can keep the pointer from it.
class CanvasGroup : public Component {
public:
    static void Describe(TypeTable<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha);

    /// When false, presses pass through to whatever lies behind.
    bool BlocksRaycasts = true;

private:
    float _alpha = 1;
};

}  // namespace Engine
