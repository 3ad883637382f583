/*
 * Builds object trees from YAML text and asset files, and checks how templates merge, how their
 * faults are worded and when asynchronous loading takes effect. The fixture writes two small
 * assets to the extra asset folder and restarts the engine; the tests then place text that refers
 * to them or ask for them by name. What is requested through Addressables needs a Step before its
 * outcome can be read.
 */
#include <gmock/gmock.h>

#include "engine/assets/Addressables.h"
#include "engine/assets/Template.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Probe.h"

namespace Engine {
namespace {

struct TemplateTest : EngineTest {
    TemplateTest() {
        Probe::Register();
        extraAssets.Write("Widgets/Pair.yaml", R"(
components: {Probe: {peer: Inner, order: 3}}
children: [{name: Inner, components: {Probe: {order: 4}}}])");
        // A template that uses itself would unfold without end. The last of the fault cases relies
        // on this asset.
        extraAssets.Write("Loop.yaml", "use: Loop");
        Restart();
    }
};

TEST_F(TemplateTest, AReusedTemplateTakesOverridesAndKeepsItsReferencesToItself) {
    const auto root = Place(R"(
components: {Probe: {peer: Second/Inner}}
children:
  - use: Widgets/Pair
  - {name: Second, use: Widgets/Pair, children: [{name: Inner, components: {Probe: {order: 9}}}]})");
    const auto probes = root->GetComponentsInChildren<Probe>();
    // Parents come before their children: root, the first Pair, its Inner, Second, its Inner.
    // There are five and not six because the child named Inner under Second is merged into the
    // template's own Inner instead of being added beside it.
    ASSERT_EQ(probes.size(), 5U);
    EXPECT_EQ(probes[1]->peer->order, 4);
    EXPECT_EQ(probes[3]->peer->order, 9);
    EXPECT_TRUE(probes[0]->peer == probes[4]);
}

TEST_F(TemplateTest, AFaultNamesItsFileLineAndField) {
    const struct {
        const char* yaml;
        const char* message;
    } cases[] = {
        {"\nname: a: b", "Placed.yaml:2: illegal map value"},
        {"components:\n  Prob:", "Placed.yaml:2: Prob: there is no Component called Prob"},
        {"components:\n  Probe:\n    odor: 1", "Placed.yaml:3: odor: is not a field of Probe"},
        {"components: {Probe: {order: 101}}", "Placed.yaml:1: order: 101 is outside -100..100"},
        {"components: {Probe: {hides: maybe}}", "Placed.yaml:1: hides: 'maybe' is neither true nor false."},
        {"components: {Probe: {peer: Nobody}}", "Placed.yaml:1: peer: there is no object called Nobody"},
        {"components: {Probe: {source: Nothing}}", "Placed.yaml:1: source: there is no asset Nothing"},
        {"{components: {Probe: {peer: A}}, children: [name: A, name: A]}",
         "Placed.yaml:1: peer: more than one object is called A"},
        {"use: Loop", "Loop.yaml: refers to itself"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Place(fault.yaml); }, testing::ThrowsMessage<AssetError>(fault.message));
    }
    // The faults reach the caller as exceptions and must not be logged as well.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TemplateTest, AddressablesEndInTheNextFrameAndReleaseTheirInstances) {
    const auto found = Addressables::InstantiateAsync("Pair", nullptr);
    const auto missing = Addressables::LoadAssetAsync<Template>("Icons[Pair]");
    EXPECT_FALSE(found.IsDone());
    Step();
    EXPECT_EQ(missing.Status(), OperationStatus::Failed);
    ASSERT_TRUE(found.Result());
    Addressables::ReleaseInstance(found.Result());
    Step();
    EXPECT_FALSE(found.Result());
}

}  // namespace
}  // namespace Engine
