/*
 * Parses shapes written in YAML into meshes and checks the triangles that come out. Vertices are
 * read in threes, a triangle each, without an index. VerticesOf turns the text into vertices, and
 * VolumeOf reduces these to one number that is wrong if a face is missing or turned inwards. The
 * other tests look at tints, scattered copies and faults in the text.
 */
#include <algorithm>
#include <numbers>
#include <string>

#include <gmock/gmock.h>

#include "engine/assets/YamlAssets.h"
#include "engine/render/Mesh.h"
#include "tests/support/engine/EngineTest.h"

namespace Engine {
namespace {

using MeshTest = EngineTest;

// The text is wrapped into a whole Mesh asset and parsed under the name Mesh.yaml, which is the
// name that faults must then mention.
std::vector<Vertex> VerticesOf(const std::string& shapes) {
    return dynamic_cast<Mesh&>(*YamlAssets::Parse("Mesh.yaml", "{asset: Mesh, shapes: [" + shapes + "]}")).Vertices();
}

/// Positive, and the true volume wherever the solid lies, only if it is closed and every face looks outwards.
float VolumeOf(const std::vector<Vertex>& vertices) {
    // A face whose plane runs through the apex adds nothing, so its absence would go unnoticed.
    // The origin would be a poor choice, as some of the shapes have faces in the planes of the
    // axes.
    const Vector3 apex{3, -2, 1};
    float volume = 0;
    for (size_t i = 0; i < vertices.size(); i += 3) {
        const Vector3 a = vertices[i].Position;
        const Vector3 cross = glm::cross(vertices[i + 1].Position - a, vertices[i + 2].Position - a);
        // The order of the corners must agree with the stored normal. A triangle without area
        // fails here too, its cross product being zero.
        EXPECT_GT(glm::dot(cross, vertices[i].Normal), 0);
        // The signed volume of the tetrahedron between the triangle and the apex. Faces turned
        // away from the apex add and the others subtract, so what lies outside the solid cancels
        // out.
        volume += glm::dot(a - apex, cross) / 6;
    }
    return volume;
}

TEST_F(MeshTest, SolidsAreClosedAndFaceOutwardsWhicheverWayTheyAreWritten) {
    constexpr float Pi = std::numbers::pi_v<float>;
    // With four sides, a round section of diameter 2 is a square standing on its corner, with an
    // area of 2. That gives the lathe 2 * 1 and the lofts 2 * 3. The two extrusions are the same L
    // of area 3, written in opposite directions. A negative scale and a mirror turn the corners
    // round, which must be made good.
    const struct {
        const char* shape;
        float volume;
    } cases[] = {
        {"{kind: Box, size: [1, 2, 3]}", 6},
        {"{kind: Box, taper: 0}", 1 / 3.0F},
        {"{kind: Box, scale: [-2, 1, 1]}", 2},
        {"{kind: Box, position: [2, 0, 0], mirror: true, repeat: {count: 3, move: [0, 2, 0]}}", 6},
        {"{kind: Sphere, sides: 48, smooth: true}", Pi / 6},
        {"{kind: Cylinder, sides: 48}", Pi / 4},
        {"{kind: Cone, sides: 48}", Pi / 12},
        {"{kind: Lathe, sides: 4, steps: 3, points: [[0, 1], [1, 1], [1, 0], [0, 0]]}", 2},
        {"{kind: Loft, sides: 4, sections: [[[0, 0, 3], [2, 2]], [[0, 0, 0], [2, 2]]]}", 6},
        {"{kind: Loft, sides: 4, followPath: true, steps: 2, sections: [[[0, 0, 0], [2, 2]], [[0, 3, 0], [2, 2]]]}", 6},
        {"{kind: Extrusion, depth: 1, points: [[1, 1], [1, 2], [0, 2], [0, 0], [2, 0], [2, 1]]}", 3},
        {"{kind: Extrusion, depth: 1, points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]}", 3},
    };
    // The margin of 1% is for round shapes: a cylinder of 48 sides holds about 0.3% less than a
    // true one.
    for (const auto& [shape, volume] : cases) EXPECT_NEAR(VolumeOf(VerticesOf(shape)), volume, 0.01F * volume) << shape;
}

TEST_F(MeshTest, PaintIsInheritedAndAGradientCanHaveAHardEdge) {
    const Vector4 red{1, 0, 0, 1};
    const Vector4 blue{0, 0, 1, 1};
    const auto vertices = VerticesOf(R"({color: "#FF0000", shapes: [
        {kind: Box, position: [0, -5, 0]},
        {kind: Sphere, smooth: true, gradient: [[0, "#FF0000"], [0, "#0000FF"]]}]})");
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The first corner of the triangle that vertex i belongs to: for i = 7 that is 6. Even on
        // a smooth sphere a triangle has one tint, chosen by the height of its middle, or the edge
        // would blur.
        const Vertex* face = &vertices[i - i % 3];
        EXPECT_EQ(vertices[i].Tint, (face[0].Position + face[1].Position + face[2].Position).y > 0 ? blue : red);
    }
}

TEST_F(MeshTest, ScatteredCopiesStandOnTheGroundAndAreTheSameEachTime) {
    const std::string shapes = R"(
        {kind: Box, size: [10, 4, 10], ground: true},
        {kind: Box, size: [10, 1, 10], position: [0, 6, 0]},
        {kind: Plane, size: [0.01, 0, 0.01], scatter: {count: 20, min: [-9, -9, -9], max: [9, 9, 9], onGround: true}})";
    const auto vertices = VerticesOf(shapes);
    constexpr size_t BoxVertices = 2 * 36;
    ASSERT_EQ(vertices.size(), BoxVertices + 20 * 6);
    // The ground box is 4 high about the origin, so its top is at 2. The box above it is not
    // marked as ground and must catch no copy, nor may one be lost where the scatter area of 18 x
    // 18 reaches past the ground.
    for (size_t i = BoxVertices; i < vertices.size(); ++i) EXPECT_NEAR(vertices[i].Position.y, 2, 1e-4F);
    EXPECT_GT(glm::distance(vertices[BoxVertices].Position, vertices.back().Position), 0.1F);
    EXPECT_TRUE(std::ranges::equal(vertices, VerticesOf(shapes), {}, &Vertex::Position, &Vertex::Position));
}

TEST_F(MeshTest, AShapeThatLacksWhatItsKindNeedsIsAFaultOfTheFile) {
    for (const char* shape : {"{kind: Lathe, points: [[1, 0]]}", "{kind: Loft}", "{shapes: [{kind: Extrusion}]}",
                              "{size: [1, 1, 1]}", "{kind: Sphere, sides: 2}"}) {
        EXPECT_THAT([&] { VerticesOf(shape); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("Mesh.yaml")))
            << shape;
    }
}

}  // namespace
}  // namespace Engine
