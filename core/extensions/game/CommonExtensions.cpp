#include "core/extensions/game/CommonExtensions.h"

#include <algorithm>

#include "core/extensions/async/TaskExt.h"
#include "engine/scene/Application.h"

namespace Extension::CommonExtensions {

void SetApplicationFrameRate() {
    Engine::Application& application = Engine::Application::Current();
    application.VerticalSyncCount = 0;
    application.TargetFrameRate = 60;
    TaskExt::SetFrameTime();
}

float ClampAngle(float angle, float from, float to) {
    constexpr float FullTurn = 360;
    if (angle < 0) angle += FullTurn;
    return angle > FullTurn / 2 ? std::max(angle, from + FullTurn) : std::min(angle, to);
}

Event<Engine::Vector3, float, Engine::Color>& GizmoSphereDrawn() {
    static Event<Engine::Vector3, float, Engine::Color> drawn;
    return drawn;
}

void DrawGizmoPoints(std::span<const Engine::Vector3> points, Engine::Color color, float r) {
    for (const Engine::Vector3& point : points) GizmoSphereDrawn()(point, r, color);
}

}  // namespace Extension::CommonExtensions
