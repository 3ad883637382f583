/*
 * Draws small scenes without a window and reads back single pixels or whole pictures. The fixture
 * sets up a display and a camera over black; PlaceBox adds a box, and Seen tells the colour at the
 * spot where a world point appears. Most shapes are unlit in pure colours, so that the expected
 * values are exact. The shader tests place faulty files in the extra asset folder and look at what
 * is logged or thrown.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/platform/OffscreenDisplay.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "tests/support/engine/EngineTest.h"

namespace Engine {
namespace {

constexpr Color Black{0, 0, 0};
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};

/// A camera at the origin that looks into the dark.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        // Written before the restart, so that the engine starts with the file in place.
        extraAssets.Write("Shaders/Broken.glsl", "void main() { nonsense; }");
        Restart();
        Application::Current().ScreenSize = {180, 320};
        display.emplace();
        camera = Place("components: {Camera: {}, Atmosphere: {climate: {horizon: [0, 0, 0]}}}")->GetComponent<Camera>();
    }

    Ref<SceneObject> PlaceBox(const std::string& position, const std::string& material) {
        return Place("{transform: {position: " + position +
                     "}, components: {MeshRenderer: {mesh: {shapes: [{kind: Box}]}, material: " + material + "}}}");
    }

    // Takes a new picture at each call, so a change to the scene shows in the next one. The point
    // has to lie inside the view, as its pixel is used without a check.
    Color Seen(Vector3 point) {
        const glm::ivec3 pixel(camera->WorldToScreenPoint(point));
        return display->Capture().At(pixel.x, pixel.y);
    }

    std::optional<OffscreenDisplay> display;
    Ref<Camera> camera;
};

TEST_F(RendererTest, NearThingsHideFarOnesAndBlendedOnesComeLast) {
    // The three boxes lie on one line of sight, at depths 4, 8 and 12. The blended one is placed
    // first, so the order of creation alone would not draw it last.
    const auto veil = PlaceBox("[0.5, 1, 4]", "{shader: Unlit, color: [0, 0, 1], blend: Additive}");
    const auto front = PlaceBox("[1, 2, 8]", "{shader: Unlit, color: [1, 0, 0]}");
    PlaceBox("[1.5, 3, 12]", "{shader: Unlit, color: [0, 1, 0]}");
    // Red hides the green behind it, and the blue in front is added to it: (1, 0, 0) + (0, 0, 1).
    EXPECT_EQ(Seen({1, 2, 8}), (Color{1, 0, 1}));
    EXPECT_EQ(Seen({-1, 2, 8}), Black);

    veil->SetActive(false);
    front->GetComponent<MeshRenderer>()->SetEnabled(false);
    EXPECT_EQ(Seen({1, 2, 8}), Green);
    camera->SetEnabled(false);
    EXPECT_EQ(Seen({1, 2, 8}), Black);
}

TEST_F(RendererTest, EdgesAreSmoothedAndFlatAreasKeptAsTheyAre) {
    const auto box = PlaceBox("[0, 0, 10]", "{shader: Unlit, color: [1, 0, 0]}");
    box->GetTransform().Rotate(Math::Forward, 20);
    box->GetTransform().SetLocalScale({4, 4, 1});
    const Snapshot snapshot = display->Capture();
    // Counts the pixels that are neither box nor background; without smoothing there would be
    // none.
    int between = 0;
    for (int y = 0; y < snapshot.Height; ++y) {
        for (int x = 0; x < snapshot.Width; ++x) {
            const Color seen = snapshot.At(x, y);
            between += seen != Red && seen != Black;
        }
    }
    // Each slanted edge crosses some 40 rows of the picture.
    EXPECT_GT(between, 100);
    EXPECT_EQ(Seen({0, 0, 10}), Red);
    // The box is 4 wide, so even its corners are no more than 2.83 from its middle.
    EXPECT_EQ(Seen({0, 3.5F, 10}), Black);
}

TEST_F(RendererTest, AMeshBendsWithItsBones) {
    const auto pole = Place(R"(
transform: {position: [0, -2, 10]}
components:
  MeshRenderer:
    mesh: {shapes: [{kind: Cylinder, size: [0.4, 4, 0.4], position: [0, 2, 0], steps: 8}]}
    material: {shader: Unlit, color: [1, 0, 0]}
    bones: [Foot, Knee, Head]
children:
  - {name: Foot}
  - {name: Knee, transform: {position: [0, 2, 0]}, children: [{name: Head, transform: {position: [0, 2, 0]}}]})");
    EXPECT_EQ(Seen({0, 1.5F, 10}), Red);

    // The pole reaches from y = -2 to 2 with the knee at 0. A quarter turn there lays the upper
    // half along +x and leaves the lower half upright.
    pole->Children()[1]->GetTransform().Rotate(Math::Forward, -90);
    EXPECT_EQ(Seen({0, 1.5F, 10}), Black);
    EXPECT_EQ(Seen({1.5F, 0, 10}), Red);
    EXPECT_EQ(Seen({0, -1.5F, 10}), Red);
}

TEST_F(RendererTest, AFarLineStaysVisibleAndItsColourIsItsOwn) {
    const auto line = Place("components: {LineRenderer: {material: Materials/Unlit, pointCount: 3, minPixels: 9}}")
                          ->GetComponent<LineRenderer>();
    line->SetPoint(0, {-10, -10, 100});
    // The same point as the one before. A piece without length has no direction and must not spoil
    // the rest of the line.
    line->SetPoint(1, {-10, -10, 100});
    line->SetPoint(2, {10, 10, 100});
    // The tint goes to a material of the line's own. The shared asset, loaded again below, must
    // keep its default colour.
    line->OwnMaterial()->Tint = Green;
    EXPECT_EQ(Seen({5, 5, 100}), Green);
    EXPECT_EQ(Resources::Load<Material>("Materials/Unlit")->Tint, Color{});
    // Three points take the indices 0 to 2.
    EXPECT_THROW(line->SetPoint(3, {}), OutOfRangeError);
}

TEST_F(RendererTest, ABrokenShaderIsReportedOnceAndTheRestIsStillDrawn) {
    PlaceBox("[0, 0, 4]", "{shader: Broken}");
    PlaceBox("[0, 0, 8]", "{shader: Unlit, color: [1, 0, 0]}");
    // Together with the picture that Seen takes, the broken shader meets at least two drawings,
    // yet one error is expected. Its box stands nearer than the red one and must not cover it.
    display->Draw();
    EXPECT_EQ(Seen({0, 0, 8}), Red);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Shaders/Broken.glsl")));
}

TEST_F(RendererTest, ABrokenInterfaceOrSmoothingShaderStopsTheDrawingAndNamesItsFileAndStage) {
    const struct {
        const char *file, *stage;
    } cases[] = {{"Shaders/Ui.vert", "the vertex stage"},
                 {"Shaders/UiPlain.frag", "the fragment stage"},
                 {"Shaders/Smoothing.frag", "the fragment stage"}};
    for (const auto& [file, stage] : cases) {
        // The display goes before the engine restarts under it, and the new one then meets the
        // emptied shader.
        display.reset();
        extraAssets.Write(file, "");
        Restart();
        try {
            display.emplace();
            ADD_FAILURE() << file << " was taken";
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(stage)));
        }
        // Removed so that the next case fails by its own file and not by this one.
        std::filesystem::remove(extraAssets.Path() / file);
    }
}

TEST_F(RendererTest, AnIdleEffectHasItsShaderReadiedButShowsNothing) {
    PlaceBox("[0, 0, 8]", "{shader: Unlit, color: [1, 0, 0]}");
    Place("components: {ParticleEffect: {material: {shader: Unlit, color: [0, 1, 0], blend: Additive}}}");
    Place("components: {ParticleEffect: {material: {shader: Broken}}}");
    // Neither effect has been played. No green is added to the red, but the error of the broken
    // shader shows that it was prepared all the same.
    EXPECT_EQ(Seen({0, 0, 8}), Red);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Shaders/Broken.glsl")));
}

TEST_F(RendererTest, EachPlaceLooksTheSameWhateverWasShownBeforeIt) {
    // The stages are seen through the camera template instead. The step lets the destruction take
    // effect before the new camera is placed.
    camera->GetSceneObject().Destroy();
    Step();
    Resources::Load<Template>("Stages/Camera")->Instantiate();
    const auto picture = [this](const char* stage) {
        const Ref<SceneObject> place = Resources::Load<Template>(stage)->Instantiate();
        const Snapshot snapshot = display->Capture();
        // Leaves the place out of the pictures that follow, so that a difference can come only
        // from something the renderer kept.
        place->SetActive(false);
        return snapshot.Rgba;
    };
    const auto first = picture("Stages/Hawaii");
    EXPECT_FALSE(picture("Stages/MediterraneanSea") == first);
    EXPECT_TRUE(picture("Stages/Hawaii") == first);

    // Replaces the display, then shows another place at another size first. Anything held over
    // from that size or place would alter the bytes of the last picture.
    display.emplace();
    Application::Current().ScreenSize = {90, 160};
    picture("Stages/MediterraneanSea");
    Application::Current().ScreenSize = {180, 320};
    EXPECT_TRUE(picture("Stages/Hawaii") == first);
}

}  // namespace
}  // namespace Engine
