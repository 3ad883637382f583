/*
 * Bends a chain of bones towards a target and measures the outcome as angles between directions.
 * The fixture places a pole whose constraint works on the bones from A to Tip; a test moves the
 * target or changes the weights, steps the engine and then reads the bones. TipBend, the angle
 * between the pole's own axis and the tip, is the common measure, and 0 means a straight chain.
 */
#include <cmath>
#include <string>

#include "engine/rig/ChainConstraint.h"
#include "tests/support/engine/EngineTest.h"

namespace Engine {
namespace {

// Four bones of length 1 along z, under a parent that is turned so that local and world space differ.
constexpr const char* Pole = R"(
transform: {position: [1, 2, 3], rotation: [-30, 40, 0]}
components:
  Rig:
  ChainConstraint: {root: A, tip: Tip, target: Target}
children:
  - {name: Target, transform: {position: [3, -5, 9]}}
  - name: A
    children:
      - name: B
        transform: {position: [0, 0, 1]}
        children:
          - name: C
            transform: {position: [0, 0, 1]}
            children:
              - name: D
                transform: {position: [0, 0, 1]}
                children: [{name: Tip, transform: {position: [0, 0, 1]}}]
)";

float Degrees(Vector3 a, Vector3 b) {
    // Stays accurate for angles near 0, where an arc cosine loses its digits, and needs no vectors
    // of length 1.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

class ChainConstraintTest : public EngineTest {
protected:
    Transform& Bone(const std::string& name) const {
        for (const Ref<Transform>& each : pole->GetComponentsInChildren<Transform>()) {
            if (each->GetSceneObject().Name == name) return *each;
        }
        throw KeyNotFoundError(name);
    }

    float TipBend() const { return Degrees(pole->GetTransform().Forward(), Bone("Tip").Forward()); }

    // Declared ahead of the constraint, which is looked up on it: members are initialised in the
    // order of their declaration.
    Ref<SceneObject> pole = Place(Pole);
    Ref<ChainConstraint> constraint = pole->GetComponent<ChainConstraint>();
};

TEST_F(ChainConstraintTest, BowsUntilTheTipIsInLineWithTheTarget) {
    Step();
    const Vector3 root = Bone("A").Position();
    EXPECT_LT(Degrees(Bone("Tip").Position() - root, Bone("Target").Position() - root), 0.1F);

    // A curve, tightest at the tip, and not a stiff pole that has been turned.
    const float nearRoot = Degrees(Bone("A").Forward(), Bone("B").Forward());
    EXPECT_GT(nearRoot, 5);
    EXPECT_GT(Degrees(Bone("C").Forward(), Bone("D").Forward()), nearRoot);
}

TEST_F(ChainConstraintTest, TheThreeWeightsMultiplyAndNoBendCarriesOver) {
    Step();
    // Measured at the weights the constraint starts with, and the yardstick for the shares below.
    const float full = TipBend();

    const struct {
        // The share is the product of the weights, such as 1 * 0.5 * 0.5 = 0.25. Weights of 7 must
        // act as 1.
        float rig, weight, chainRotation, share;
    } cases[] = {{0.5F, 1, 1, 0.5F}, {1, 0.5F, 0.5F, 0.25F}, {0, 1, 1, 0}, {1, 0, 1, 0}, {1, 1, 0, 0}, {7, 7, 7, 1}};
    for (const auto& [rig, weight, chainRotation, share] : cases) {
        pole->GetComponent<Rig>()->SetWeight(rig);
        constraint->SetWeight(weight);
        constraint->SetChainRotationWeight(chainRotation);
        // If a step began from the bent pose and not the resting one, three of them would bend the
        // chain further than the single step above.
        Step(3);
        EXPECT_NEAR(TipBend(), full * share, 0.1F) << rig << ' ' << weight << ' ' << chainRotation;
    }
}

TEST_F(ChainConstraintTest, StaysStraightForATargetOnItsOwnAxis) {
    // Beyond the tip, right at it, at the root and behind the root. On the axis no direction to
    // bend in stands out, and the chain must not pick one.
    for (const float z : {10.0F, 4.0F, 0.0F, -10.0F}) {
        Bone("Target").SetLocalPosition({0, 0, z});
        Step();
        EXPECT_LT(TipBend(), 0.1F) << z;
    }
}

TEST_F(ChainConstraintTest, ReportsATipThatIsNotBelowTheRoot) {
    // A and B are siblings, so no chain leads from one to the other.
    Place("{components: {ChainConstraint: {root: A, tip: B, target: B}}, children: [{name: A}, {name: B}]}");
    Step();
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace Engine
