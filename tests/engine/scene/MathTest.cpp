/*
 * Pins the angle conventions of Math: in degrees, pitch 90 turns Forward down, yaw 90 turns it
 * right, and ToEuler wraps a pitch of -18 to 342.
 */
#include <gtest/gtest.h>

#include "engine/scene/Math.h"

namespace Engine {
namespace {

TEST(Math, EulerAnglesAreLeftHandedAndComeBackWrapped) {
    EXPECT_LT(glm::distance(Math::FromEuler({90, 0, 0}) * Math::Forward, -Math::Up), 1e-5);
    EXPECT_LT(glm::distance(Math::FromEuler({0, 90, 0}) * Math::Forward, Math::Right), 1e-5);
    EXPECT_LT(glm::distance(Math::ToEuler(Math::FromEuler({-18, 200, 35})), Vector3(342, 200, 35)), 1e-3);
    EXPECT_LT(glm::distance(Math::ToEuler(Math::LookRotation({1, 0, 1})), Vector3(0, 45, 0)), 1e-3);
}

}  // namespace
}  // namespace Engine
