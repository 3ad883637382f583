#include <optional>

#include "engine/platform/OffscreenDisplay.h"
#include "engine/scene/Camera.h"
#include "tests/app/LaunchTest.h"

namespace {

using Engine::World;

constexpr Engine::Color Magenta{1, 0, 1};

class DebugSphereMarkerTest : public LaunchTest {
protected:
    /// A marker ahead of the camera and left of the rod, and the colour seen at its centre.
    Engine::Color SeenAtAMarker() {
        const Engine::Vector3 place{-1.2F, 0.6F, -3};
        Place("components: {DebugSphereMarker: {color: '#FF00FF', radius: 0.3}}")->GetTransform().SetPosition(place);
        Step();
        if (!display) display.emplace();
        const auto camera = World::Current().Find<Engine::Camera>();
        const glm::ivec3 pixel(camera->WorldToScreenPoint(place));
        return display->Capture().At(pixel.x, pixel.y);
    }

    void Relaunch(const App::LaunchOptions& options) {
        display.reset();
        Launch(options);
    }

    std::optional<Engine::OffscreenDisplay> display;
};

TEST_F(DebugSphereMarkerTest, IsDrawnInADeveloperSceneAndNotInTheGames) {
    Relaunch({.Scene = "RodCraft"});
    Step(30);
    EXPECT_EQ(SeenAtAMarker(), Magenta);

    Relaunch({});
    ASSERT_TRUE(EnterLocation());
    EXPECT_NE(SeenAtAMarker(), Magenta);
    // The same place shows one where the scene draws its aids.
    Place("components: {SceneAids: {}}");
    EXPECT_EQ(SeenAtAMarker(), Magenta);
}

}  // namespace
