#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/Graphic.h"

namespace UI::Lib::Fx {

/// Keeps a decoration moving while it is enabled: it passes from a first pose to a second, again and again.
class UIPulse : public Engine::Component {
public:
    static void Describe(TypeTable<UIPulse>& type);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Pose();

    float _period = 1;     // Seconds a cycle.
    float _phase = 0;      // The share of a cycle that has passed at the start.
    bool _returns = true;  // Swings back smoothly; otherwise jumps back, as a spreading ring does.

    // Each holds the value of the first pose and of the second.
    Engine::Vector2 _scale{1};
    Engine::Vector2 _angle{0};
    Engine::Vector2 _alpha{1};

    Ref<Engine::Graphic> _graphic;
    float _elapsed = 0;
};

}  // namespace UI::Lib::Fx
