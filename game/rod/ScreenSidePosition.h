#pragma once

#include "core/extensions/utility/VectorExtension.h"
#include "engine/scene/Math.h"

namespace Game::Rod {

using CustomExtension::VectorExtension::BasicDirections;

/// A world position that applies when the rod is on one side of the screen, `Left` or `Right`.
struct ScreenSidePosition {
    static void Describe(TypeTable<ScreenSidePosition>& type);

    BasicDirections Side = BasicDirections::Left;
    Engine::Vector3 Position{};
};

/// The pose in which the rod holds up a catch.
struct RodScreenSidePosition : ScreenSidePosition {
    static void Describe(TypeTable<RodScreenSidePosition>& type);

    Engine::Vector3 EulerAngle{};

    Engine::Quaternion Rotation() const { return Engine::Math::FromEuler(EulerAngle); }
};

}  // namespace Game::Rod
