/*
 * Scatters random sample points over a flat circle and sorts them into two lists by whether they
 * lie beyond its centre in z. Points pile up until `Clear` is called.
 */
#include "game/rod/CastPositionGen.h"

#include "engine/scene/Random.h"

namespace Game::Rod {

void CastPositionGen::Describe(TypeTable<CastPositionGen>& type) {
    type.Base<Engine::Component>();
    type.Field("position", &CastPositionGen::_position);
    type.Field("circleRadius", &CastPositionGen::_circleRadius);
    type.Field("yPos", &CastPositionGen::_yPos);
    type.Field("gizmoRadius", &CastPositionGen::_gizmoRadius);
}

void CastPositionGen::Clear() {
    _redPoints.clear();
    _greenPoints.clear();
}

void CastPositionGen::AddPoint() {
    const Engine::Vector2 offset = Engine::Random::InsideUnitCircle() * _circleRadius;
    // The flat offset's y becomes z, and the height is `_position.y` plus `_yPos`.
    const Engine::Vector3 point = _position + Engine::Vector3(offset.x, _yPos, offset.y);
    (point.z > _position.z ? _redPoints : _greenPoints).push_back(point);
}

void CastPositionGen::AddHundredPoints() {
    for (int i = 0; i < 100; ++i) AddPoint();
}

}  // namespace Game::Rod
