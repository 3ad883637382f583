#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/surface/WaterLevel.h"

namespace Game::Rod {

/// A design aid without effect on the game: samples a circle of water, to judge how casts would spread over it.
class CastPositionGen : public Engine::Component {
public:
    static void Describe(TypeTable<CastPositionGen>& type);

    /// The samples beyond the circle's centre, and the others.
    const std::vector<Engine::Vector3>& RedPoints() const { return _redPoints; }
    const std::vector<Engine::Vector3>& GreenPoints() const { return _greenPoints; }

    void Clear();
    void AddPoint();
    void AddHundredPoints();

protected:
    void OnCreate() override { AddHundredPoints(); }

private:
    Engine::Vector3 _position{};
    float _circleRadius = 4;
    float _yPos = Surface::WaterLevel;
    float _gizmoRadius = 0.1F;

    std::vector<Engine::Vector3> _redPoints;
    std::vector<Engine::Vector3> _greenPoints;
};

}  // namespace Game::Rod
