/*
 * Builds the corners and triangles of one shape, centred and sized in its own space; place,
 * copies, noise and most paint are not applied here. `Solid::Of` picks a builder by kind. Spheres,
 * cylinders, cones and lathes become a profile that `Spin` turns into rings, and a loft lays its
 * rings along a path; both then pass through `Skin` and `FacingOutwards`. Boxes, planes and
 * extrusions list their corners directly and must wind their faces anticlockwise as seen from
 * outside. Faces refer to corners by index, so the order in which corners are added matters
 * throughout.
 */
#include "engine/render/Solid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// An ellipse, given by its centre and two half axes.
struct Ring {
    Vector3 Center;
    Vector3 AxisA;
    Vector3 AxisB;
    // Colours the band from this ring to the next, so that of the last ring has no effect.
    std::optional<Color> Paint;
};

/// A skin over consecutive rings. Where a ring is a point, the faces without area are dropped later.
Solid Skin(const std::vector<Ring>& rings, int sideCount) {
    const auto sides = static_cast<size_t>(sideCount);
    Solid solid;
    for (const Ring& ring : rings) {
        for (size_t side = 0; side < sides; ++side) {
            const float angle = 2 * Pi * static_cast<float>(side) / static_cast<float>(sides);
            // Corner `side` of ring `ring` lands at index `ring * sides + side`: with 8 sides,
            // corner 3 of ring 2 is 19. The faces below rely on this.
            solid.Corners.push_back(ring.Center + ring.AxisA * std::cos(angle) + ring.AxisB * std::sin(angle));
        }
    }
    for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (size_t side = 0; side < sides; ++side) {
            const size_t a = ring * sides + side;
            // The remainder closes the seam: with 8 sides, the neighbour of side 7 is side 0 of
            // the same ring.
            const size_t b = ring * sides + (side + 1) % sides;
            const std::optional<Color>& paint = rings[ring].Paint;
            // Diagonals that alternate give diamonds rather than a twist.
            if ((ring + side) % 2 == 0) {
                solid.Faces.push_back({{a, a + sides, b + sides}, paint});
                solid.Faces.push_back({{a, b + sides, b}, paint});
            } else {
                solid.Faces.push_back({{a, a + sides, b}, paint});
                solid.Faces.push_back({{b, a + sides, b + sides}, paint});
            }
        }
    }
    return solid;
}

/// Lets a description run in either direction: a solid that encloses a negative volume is inside out.
Solid FacingOutwards(Solid solid) {
    // Measuring from the mean corner keeps the products small when a solid lies far from its
    // origin. For a closed solid the choice of point does not change the sum.
    const Vector3 middle = std::accumulate(solid.Corners.begin(), solid.Corners.end(), Vector3{}) /
                           static_cast<float>(solid.Corners.size());
    float volume = 0;
    for (const Solid::Face& face : solid.Faces) {
        const auto corner = [&](size_t index) { return solid.Corners[face.Corners[index]] - middle; };
        // Six times the signed volume of the tetrahedron between the face and the middle. Only the
        // sign of the sum is used, so the factor is left in.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
    }
    if (volume < 0) {
        // Exchanging two corners reverses a face. All are turned together, which works because
        // `Skin` winds them all alike.
        for (Solid::Face& face : solid.Faces) std::swap(face.Corners[1], face.Corners[2]);
    }
    return solid;
}

// In a profile, x is the distance from the vertical axis and y the height, both before scaling by
// `size`. Each segment is split into `steps` bands, so 4 points with 2 steps give 3 * 2 + 1 = 7
// rings. The profile needs at least one point.
Solid Spin(const std::vector<Vector2>& profile, int sides, int steps, Vector3 size) {
    std::vector<Ring> rings;
    const auto add = [&](Vector2 point) {
        rings.push_back({{0, point.y * size.y, 0}, {point.x * size.x, 0, 0}, {0, 0, point.x * size.z}, {}});
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int step = 0; step < steps; ++step) {
            add(glm::mix(profile[i], profile[i + 1], static_cast<float>(step) / static_cast<float>(steps)));
        }
    }
    // The loop adds only the start of each segment, so the last point is still due.
    add(profile.back());
    return FacingOutwards(Skin(rings, sides));
}

// Half as many bands as sides, rounded up, keeps the faces about as tall as they are wide: 8 sides
// give 4 bands of 45 degrees. The poles are written as exact zeros, because the sine of a rounded
// pi is not quite 0 and would leave slivers. `Steps` is not used.
Solid Sphere(const Shape& shape) {
    const int bands = std::max(2, (shape.Sides + 1) / 2);
    std::vector<Vector2> profile{{0, -0.5F}};
    for (int band = 1; band < bands; ++band) {
        const float angle = Pi * static_cast<float>(band) / static_cast<float>(bands);
        profile.emplace_back(std::sin(angle) / 2, -std::cos(angle) / 2);
    }
    profile.emplace_back(0, 0.5F);
    return Spin(profile, shape.Sides, 1, shape.Size);
}

// The profile begins and ends on the axis, which closes both caps. `taper` scales the top radius
// only: 0.5 gives 0.25 above against 0.5 below, and 0 brings the top to a point.
Solid Cylinder(const Shape& shape, float taper) {
    return Spin({{0, -0.5F}, {0.5F, -0.5F}, {taper / 2, 0.5F}, {0, 0.5F}}, shape.Sides, shape.Steps, shape.Size);
}

// Takes the corners in order around the rectangle, anticlockwise from the side that is to be seen,
// and splits it from `a` to `c`.
void AddQuad(Solid& solid, size_t a, size_t b, size_t c, size_t d) {
    solid.Faces.push_back({{a, b, c}, {}});
    solid.Faces.push_back({{a, c, d}, {}});
}

// The four corners lie at height `half.y`, anticlockwise as seen from above. A negative `half.y`
// puts them below the origin in the same order.
void AddRectangle(Solid& solid, Vector3 half) {
    for (const Vector3 sign : {Vector3(-1, 1, -1), Vector3(-1, 1, 1), Vector3(1, 1, 1), Vector3(1, 1, -1)}) {
        solid.Corners.push_back(half * sign);
    }
}

// A single upward face at height 0; the y of the size plays no part.
Solid Plane(const Shape& shape) {
    Solid solid;
    AddRectangle(solid, shape.Size * Vector3(0.5F, 0, 0.5F));
    AddQuad(solid, 0, 1, 2, 3);
    return solid;
}

Solid Box(const Shape& shape) {
    Solid solid;
    // Corners 0 to 3 are the top, narrowed by the taper, and 4 to 7 the bottom, each straight
    // below its partner in the order.
    AddRectangle(solid, shape.Size * Vector3(shape.Taper, 1, shape.Taper) / 2.0F);
    AddRectangle(solid, shape.Size * Vector3(1, -1, 1) / 2.0F);
    AddQuad(solid, 0, 1, 2, 3);
    // Backwards, so that the bottom looks down.
    AddQuad(solid, 7, 6, 5, 4);
    // Side 3 wraps round to corners 3, 7, 4 and 0.
    for (size_t side = 0; side < 4; ++side) AddQuad(solid, side, side + 4, (side + 1) % 4 + 4, (side + 1) % 4);
    return solid;
}

/// The Catmull-Rom curve between `b` and `c`.
template <class Value>
Value Spline(Value a, Value b, Value c, Value d, float t) {
    // Gives `b` at t = 0 and `c` at t = 1; `a` and `d` only bend the way between.
    return b + 0.5F * t * (c - a + t * (2.0F * a - 5.0F * b + 4.0F * c - d + t * (3.0F * (b - c) + d - a)));
}

// Needs at least one section. The given sections stay in the result, with `steps - 1` new ones in
// each gap: 3 sections with 4 steps become 9. At either end the missing neighbour is replaced by
// the end section itself.
std::vector<Shape::Section> Subdivided(const std::vector<Shape::Section>& given, int steps) {
    std::vector<Shape::Section> sections;
    std::optional<Color> paint;
    for (size_t i = 0; i + 1 < given.size(); ++i) {
        const Shape::Section& a = given[i == 0 ? 0 : i - 1];
        const Shape::Section& b = given[i];
        const Shape::Section& c = given[i + 1];
        const Shape::Section& d = given[std::min(i + 2, given.size() - 1)];
        // Carried onwards, so that sections without paint take the last one given.
        if (b.Paint) paint = b.Paint;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // The curve can overshoot: sizes 1, 0, 0, 0 give -0.0625 halfway between the middle
            // two. Clamping at 0 keeps a ring from turning inside out.
            sections.push_back({Spline(a.Center, b.Center, c.Center, d.Center, t),
                                glm::max(Spline(a.Size, b.Size, c.Size, d.Size, t), 0.0F), paint});
        }
    }
    sections.push_back(given.back());
    if (!sections.back().Paint) sections.back().Paint = paint;
    return sections;
}

Solid Loft(const Shape& shape) {
    const std::vector<Shape::Section> sections = Subdivided(shape.Sections, shape.Steps);
    // A ring without extent closes the front, and another closes the back. The back one needs no
    // paint, since its band takes that of the last section.
    std::vector<Ring> rings{{sections.front().Center, {}, {}, sections.front().Paint}};
    Quaternion frame = Math::Identity;
    for (size_t i = 0; i < sections.size(); ++i) {
        const auto& [center, size, paint] = sections[i];
        // From the previous centre to the next, so that a ring at a bend faces midway between both
        // stretches. Where the two coincide there is no direction, and the frame stays as it was.
        const Vector3 along = Math::Normalized(sections[std::min(i + 1, sections.size() - 1)].Center -
                                               sections[i == 0 ? 0 : i - 1].Center);
        // Each ring turns from the one before by the least it can, so that the tube never twists.
        if (shape.FollowPath && along != Vector3{}) frame = Quaternion(frame * Math::Forward, along) * frame;
        rings.push_back({center, frame * Math::Up * size.y / 2.0F, frame * Math::Right * size.x / 2.0F, paint});
    }
    rings.push_back({sections.back().Center, {}, {}, {}});
    return FacingOutwards(Skin(rings, shape.Sides));
}

/// Positive when the path through the three points turns anticlockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    // Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts an anticlockwise outline into triangles by clipping one ear after another.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vector2>& outline) {
    // The outline indices not yet cut off, still in order.
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornersAt = [&left](size_t place) {
        return std::array{left[(place + left.size() - 1) % left.size()], left[place], left[(place + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<size_t, 3> ear) {
        const Vector2 a = outline[ear[0]];
        const Vector2 b = outline[ear[1]];
        const Vector2 c = outline[ear[2]];
        // A straight corner counts too, and goes as a triangle without area. Points are compared
        // by position, not index, so that a repeated point does not block an ear that touches it.
        return Turn(a, b, c) >= 0 && std::none_of(left.begin(), left.end(), [&](size_t other) {
                   const Vector2 p = outline[other];
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    };
    std::vector<std::array<size_t, 3>> triangles;
    while (left.size() >= 3) {
        // If no ear is found, the last place is taken untested. Every round thus removes one
        // corner and the loop ends for any outline: 5 points give 3 triangles.
        size_t place = 0;
        while (place + 1 < left.size() && !isEar(cornersAt(place))) ++place;
        triangles.push_back(cornersAt(place));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(place));
    }
    return triangles;
}

Solid Extrusion(const Shape& shape) {
    std::vector<Vector2> outline = shape.Points;
    const size_t count = outline.size();
    float area = 0;
    // Summed from the origin, these add up to twice the signed area of the outline, wherever it
    // lies.
    for (size_t i = 0; i < count; ++i) area += Turn({}, outline[i], outline[(i + 1) % count]);
    // `Triangulate` and the side walls both count on an anticlockwise outline.
    if (area < 0) std::reverse(outline.begin(), outline.end());

    Solid solid;
    // The front takes indices 0 to `count - 1` and the back the next `count`, so adding `count`
    // leads from a front corner to the one behind it.
    for (const float side : {0.5F, -0.5F}) {
        for (const Vector2 point : outline) solid.Corners.emplace_back(point, side * shape.Depth);
    }
    for (const auto& [a, b, c] : Triangulate(outline)) {
        solid.Faces.push_back({{a, b, c}, {}});
        // The last two corners change places, so that the back looks away from the front.
        solid.Faces.push_back({{a + count, c + count, b + count}, {}});
    }
    for (size_t i = 0; i < count; ++i) AddQuad(solid, i, i + count, (i + 1) % count + count, (i + 1) % count);
    return solid;
}

}  // namespace

Solid Solid::Of(const Shape& shape) {
    switch (shape.Kind) {
        // A group has no geometry of its own and falls through to the empty solid.
        case ShapeKind::Group: break;
        case ShapeKind::Box: return Box(shape);
        case ShapeKind::Plane: return Plane(shape);
        case ShapeKind::Sphere: return Sphere(shape);
        case ShapeKind::Cylinder: return Cylinder(shape, shape.Taper);
        case ShapeKind::Cone: return Cylinder(shape, 0);
        case ShapeKind::Lathe: return Spin(shape.Points, shape.Sides, shape.Steps, shape.Size);
        case ShapeKind::Loft: return Loft(shape);
        case ShapeKind::Extrusion: return Extrusion(shape);
    }
    return {};
}

}  // namespace Engine
