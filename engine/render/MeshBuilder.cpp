/*
 * Turns shapes into a flat list of triangles. A shape's solid is roughened by noise and joined by
 * the triangles of its included mesh and nested shapes; the whole is then smoothed, painted and
 * repeated. The result is appended to the target, or scattered over ground that earlier shapes
 * left there. Smoothing and painting come before placement, so they work in the shape's own space.
 * Rolls come from dice seeded by the shape, so adding or reordering rolls changes what existing
 * descriptions look like.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Solid.h"

namespace Engine::MeshBuilder {
namespace {

/// Faces whose normals are further apart than this cosine keep a sharp edge between them when smoothed.
constexpr float CreaseCosine = 0.3F;

// The order of the corners decides which way `Cross` points. `Smooth` tells `Paint` to colour each
// corner by itself, and `Ground` lets later scatters stand here.
struct Triangle {
    std::array<Vertex, 3> Corners;
    bool Smooth = false;
    bool Ground = false;

    Vector3 Middle() const { return (Corners[0].Position + Corners[1].Position + Corners[2].Position) / 3.0F; }

    /// The normal, as long as twice the area.
    Vector3 Cross() const {
        return glm::cross(Corners[1].Position - Corners[0].Position, Corners[2].Position - Corners[0].Position);
    }

    // The y of a unit normal is the cosine of its slope: for 60 degrees it must be at least 0.5.
    bool IsFlatterThan(float degrees) const { return glm::normalize(Cross()).y >= std::cos(glm::radians(degrees)); }
};

using Triangles = std::vector<Triangle>;

/// Random numbers that are the same with every compiler and library.
class Dice {
public:
    explicit Dice(int seed) : _state(static_cast<uint32_t>(seed)) {}

    // Mixing after each coordinate makes their order count, so (1, 2, 0) and (2, 1, 0) do not
    // simply add up to the same state.
    Dice(int seed, glm::ivec3 cell) : Dice(seed) {
        for (const int coordinate : {cell.x, cell.y, cell.z})
            _state = Scramble(_state + static_cast<uint32_t>(coordinate));
    }

    /// In [0, 1).
    float Roll() { return static_cast<float>(Scramble(_state++) >> 8U) / static_cast<float>(1U << 24U); }
    // Braces evaluate from left to right, so x is rolled first. Parentheses would leave the order
    // to the compiler.
    Vector3 RollVector() { return Vector3{Roll(), Roll(), Roll()}; }

private:
    // Unsigned arithmetic wraps by definition, so overflow gives the same bits everywhere.
    static uint32_t Scramble(uint32_t bits) {
        bits = (bits + 0x9E3779B9U) * 0x7FEB352DU;
        bits = (bits ^ (bits >> 15U)) * 0x846CA68BU;
        return bits ^ (bits >> 16U);
    }

    // Counts up by one per roll. `Roll` keeps the upper 24 scrambled bits, which a float holds
    // exactly, so the quotient stays below 1.
    uint32_t _state;
};

/// Each component varies smoothly between -1 and 1 over a distance of about 1.
Vector3 SmoothNoise(Vector3 point, int seed) {
    const Vector3 cell = glm::floor(point);
    // The slope of this blend is 0 at both ends, so no crease shows where cells meet.
    const Vector3 blend = glm::smoothstep(0.0F, 1.0F, point - cell);
    Vector3 sum{};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number pick the corner: 5 gives (1, 0, 1).
        const glm::ivec3 offset(corner % 2, corner / 2 % 2, corner / 4);
        const Vector3 weight = glm::mix(1.0F - blend, blend, Vector3(offset));
        // The roll depends only on the seed and the grid corner, so neighbouring cells agree on
        // their shared corners. The eight weights add up to 1.
        sum += weight.x * weight.y * weight.z * Dice(seed, glm::ivec3(cell) + offset).RollVector();
    }
    return sum * 2.0F - 1.0F;
}

// Gathers the normals that meet at each position, then gives each corner the weighted sum of those
// within the crease limit. The gathered normals are copies, so corners already rewritten do not
// affect later ones.
void SmoothNormals(Triangles& triangles) {
    const auto keyOf = [](const Vertex& vertex) {
        // Lets corners meet despite small float errors: 0.50001 and 0.50002 both become 5000.
        const Vector3 rounded = glm::round(vertex.Position * 1e4F);
        return std::array{rounded.x, rounded.y, rounded.z};
    };
    // Weighted by the angle at the corner, so that it does not matter how a quad was cut in two.
    std::map<std::array<float, 3>, std::vector<std::pair<Vector3, float>>> meeting;
    for (const Triangle& triangle : triangles) {
        for (size_t i = 0; i < 3; ++i) {
            const Vertex& corner = triangle.Corners[i];
            const Vector3 a = glm::normalize(triangle.Corners[(i + 1) % 3].Position - corner.Position);
            const Vector3 b = glm::normalize(triangle.Corners[(i + 2) % 3].Position - corner.Position);
            // The upper limit keeps the angle above 0, so even a sliver's corner has some weight
            // in its sum.
            meeting[keyOf(corner)].emplace_back(corner.Normal, std::acos(std::clamp(glm::dot(a, b), -1.0F, 0.9999F)));
        }
    }
    for (Triangle& triangle : triangles) {
        triangle.Smooth = true;
        for (Vertex& corner : triangle.Corners) {
            Vector3 sum{};
            for (const auto& [normal, angle] : meeting[keyOf(corner)]) {
                // At right angles the dot product is 0, so the edges of a box stay sharp.
                if (glm::dot(normal, corner.Normal) > CreaseCosine) sum += normal * angle;
            }
            corner.Normal = glm::normalize(sum);
        }
    }
}

Triangles SolidTriangles(const Shape& shape, Color paint) {
    Solid solid = Solid::Of(shape);
    for (const auto& [amount, wavelength, axes] : shape.Noises) {
        // Moves the solid's shared corners before faces are cut from them, so no gaps open. Each
        // noise starts from positions the one before has moved, so their order matters.
        for (Vector3& corner : solid.Corners) corner += amount * axes * SmoothNoise(corner / wavelength, shape.Seed);
    }
    Triangles triangles;
    for (const Solid::Face& face : solid.Faces) {
        Triangle triangle;
        for (size_t i = 0; i < 3; ++i) triangle.Corners[i].Position = solid.Corners[face.Corners[i]];
        const Vector3 cross = triangle.Cross();
        // A face without area has no direction to normalize.
        if (glm::length(cross) < 1e-9F) continue;
        for (Vertex& corner : triangle.Corners) {
            corner.Normal = glm::normalize(cross);
            corner.Tint = face.Paint.value_or(paint).ToVector();
        }
        triangles.push_back(triangle);
    }
    return triangles;
}

// Needs at least one stop, in rising order of place. Stops at 0 and 10 give a quarter of the way
// at 2.5, and places beyond the ends take the end colours. The divisor is above 0, because `next`
// lies past `place` and `last` does not.
Color GradientAt(const std::vector<Shape::Stop>& stops, float place) {
    const auto next =
        std::find_if(stops.begin(), stops.end(), [place](const auto& stop) { return stop.Place > place; });
    if (next == stops.begin()) return next->Paint;
    const Shape::Stop& last = *(next - 1);
    if (next == stops.end()) return last.Paint;
    return Color::Lerp(last.Paint, next->Paint, (place - last.Place) / (next->Place - last.Place));
}

// Later patches win over earlier ones, patches over the top, and both over the gradient; otherwise
// the colour stays. Nested triangles pass through here again for each enclosing shape, so
// brightness multiplies and flex adds up.
void Paint(const Shape& shape, Triangle& triangle, Dice& dice) {
    const Vector3 middle = triangle.Middle();
    std::optional<Color> whole;
    if (shape.Top && middle.y >= shape.Top->Above && triangle.IsFlatterThan(shape.Top->MaxSlope))
        whole = shape.Top->Paint;
    for (const auto& [paint, center, size] : shape.Patches) {
        // The size is a full width: 2 reaches 1 from the centre.
        if (glm::length((middle - center) / size) <= 0.5F) whole = paint;
    }
    // A mottle of 0.1 gives 0.9 to 1.1.
    const float brightness = 1 + shape.Mottle * (2 * dice.Roll() - 1);
    for (Vertex& corner : triangle.Corners) {
        if (whole) {
            corner.Tint = whole->ToVector();
        } else if (!shape.Gradient.empty()) {
            // Just inside the face, so that a hard edge along its border leaves it one colour.
            const Vector3 point = triangle.Smooth ? glm::mix(corner.Position, middle, 0.01F) : middle;
            corner.Tint = GradientAt(shape.Gradient, glm::dot(point, shape.GradientAxis)).ToVector();
        }
        corner.Tint *= Vector4(Vector3(brightness), 1);
        corner.Uv.x += shape.Flex * glm::length(corner.Position);
    }
}

// Scales first, then turns, then moves.
Matrix4 Placement(Vector3 position, Vector3 degrees, Vector3 scale) {
    return glm::scale(glm::translate(Matrix4(1), position) * glm::mat4_cast(Math::FromEuler(degrees)), scale);
}

// `source` must not be `target`, since appending may move the triangles being read.
void AppendPlaced(const Triangles& source, const Matrix4& placement, Triangles& target) {
    const glm::mat3 linear(placement);
    const float determinant = glm::determinant(linear);
    // A placement that flattens space has no inverse for the normals, so it adds nothing.
    if (determinant == 0) return;
    // Keeps normals at right angles to their faces under uneven scaling.
    const glm::mat3 normals = glm::transpose(glm::inverse(linear));
    for (Triangle triangle : source) {
        for (Vertex& corner : triangle.Corners) {
            corner.Position = linear * corner.Position + Vector3(placement[3]);
            corner.Normal = glm::normalize(normals * corner.Normal);
        }
        // Mirroring reverses the order of the corners, and swapping two restores it.
        if (determinant < 0) std::swap(triangle.Corners[1], triangle.Corners[2]);
        target.push_back(triangle);
    }
}

/// The ground that a scatter may stand on, from which points are drawn evenly by area.
class Ground {
public:
    // Keeps pointers into `earlier`, which must not grow while this exists.
    Ground(const Triangles& earlier, const Shape::Scatter& scatter) {
        for (const Triangle& triangle : earlier) {
            if (!triangle.Ground || !triangle.IsFlatterThan(scatter.MaxSlope)) continue;
            const Vector3 middle = triangle.Middle();
            if (glm::clamp(middle, scatter.Min, scatter.Max) != middle) continue;
            // The y of the cross product is twice the area seen from above, so steep faces draw
            // fewer points.
            _areaSoFar.push_back((IsEmpty() ? 0 : _areaSoFar.back()) + triangle.Cross().y);
            _faces.push_back(&triangle);
        }
    }

    bool IsEmpty() const { return _faces.empty(); }

    Vector3 PointFor(Vector3 roll) const {
        // With sums of 2 and 6, a roll of 0.5 looks for 3 and finds the second face.
        const auto found = std::lower_bound(_areaSoFar.begin(), _areaSoFar.end(), roll.x * _areaSoFar.back());
        const auto& [a, b, c] = _faces[static_cast<size_t>(found - _areaSoFar.begin())]->Corners;
        // The triangle widens away from `a`, and the root makes up for that: a roll of 0.25 lands
        // halfway to the far edge.
        return glm::mix(a.Position, glm::mix(b.Position, c.Position, roll.y), std::sqrt(roll.z));
    }

private:
    std::vector<const Triangle*> _faces;
    std::vector<float> _areaSoFar;
};

std::vector<Matrix4> ScatterPlacements(const Shape::Scatter& scatter, int seed, const Triangles& earlier) {
    const Ground ground(earlier, scatter);
    if (scatter.OnGround && ground.IsEmpty()) return {};
    // Dice count up from their seed, so seeds 1 and 2 would share nearly all rolls. Here they
    // start 1000 apart.
    Dice dice(seed * 1000);
    std::vector<Matrix4> placements;
    for (int copy = 0; copy < scatter.Count; ++copy) {
        // Each copy takes seven rolls, on the ground or not, so raising the count leaves the
        // earlier copies where they were.
        const Vector3 roll = dice.RollVector();
        const Vector3 position = scatter.OnGround ? ground.PointFor(roll) : glm::mix(scatter.Min, scatter.Max, roll);
        const Vector3 turn = scatter.Turn * (dice.RollVector() * 2.0F - 1.0F);
        placements.push_back(
            Placement(position, turn, Vector3(glm::mix(scatter.Scale.x, scatter.Scale.y, dice.Roll()))));
    }
    return placements;
}

Triangles WithCopies(const Shape& shape, const Triangles& one) {
    Triangles all;
    const Matrix4 step = Placement(shape.Repeats.Move, shape.Repeats.Turn, Vector3(shape.Repeats.Scale));
    Matrix4 placement = Placement(shape.Position, shape.Rotation, shape.Scale);
    for (int copy = 0; copy < shape.Repeats.Count; ++copy) {
        AppendPlaced(one, placement, all);
        // The step applies after the placement, so it turns and scales about the parent's origin:
        // four copies turned by 90 degrees form a ring around it.
        placement = step * placement;
    }
    // Reads from a copy because `all` grows meanwhile. Every repeat is mirrored across x = 0.
    if (shape.Mirror) AppendPlaced(Triangles(all), Placement({}, {}, {-1, 1, 1}), all);
    return all;
}

void AppendShapes(const std::vector<Shape>& shapes, Color inherited, Triangles& target) {
    for (const Shape& shape : shapes) {
        const Color paint = shape.Paint.value_or(inherited);
        Triangles triangles = SolidTriangles(shape, paint);
        // Members gather in this shape's own list, so a scatter among them finds only the ground
        // gathered there.
        if (shape.Included) AppendShapes(shape.Included->Shapes(), paint, triangles);
        AppendShapes(shape.Shapes, paint, triangles);

        if (shape.Smooth) SmoothNormals(triangles);
        Dice dice(shape.Seed);
        for (Triangle& triangle : triangles) {
            Paint(shape, triangle, dice);
            triangle.Ground |= shape.Ground;
        }

        triangles = WithCopies(shape, triangles);
        if (!shape.Scattered) {
            target.insert(target.end(), triangles.begin(), triangles.end());
            continue;
        }
        // All placements are worked out before the first is appended, so copies do not stand on
        // one another.
        for (const Matrix4& placement : ScatterPlacements(*shape.Scattered, shape.Seed, target)) {
            AppendPlaced(triangles, placement, target);
        }
    }
}

}  // namespace

std::vector<Vertex> Build(const std::vector<Shape>& shapes) {
    Triangles triangles;
    AppendShapes(shapes, Color{}, triangles);
    std::vector<Vertex> vertices;
    vertices.reserve(3 * triangles.size());
    for (const Triangle& triangle : triangles) {
        vertices.insert(vertices.end(), triangle.Corners.begin(), triangle.Corners.end());
    }
    return vertices;
}

}  // namespace Engine::MeshBuilder
