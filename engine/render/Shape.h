#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Color.h"

namespace Engine {

class Mesh;

enum class ShapeKind { Group, Box, Plane, Sphere, Cylinder, Cone, Lathe, Loft, Extrusion };
void DescribeType(TypeTable<ShapeKind>& type);

/// One entry of a mesh's description: a solid or a group of them, with its paint, its place and its copies.
/// docs/data-files.md explains each member.
struct Shape {
    /// An elliptical cross-section of a loft.
    struct Section {
        static void Describe(TypeTable<Section>& type);
        Vector3 Center{};
        Vector2 Size{1};
        std::optional<Color> Paint;  ///< From here to the next section that has one.
    };

    /// One layer of smooth random displacement.
    struct Noise {
        static void Describe(TypeTable<Noise>& type);
        float Amount = 0;
        float Wavelength = 1;
        Vector3 Axes{1};
    };

    struct Stop {
        static void Describe(TypeTable<Stop>& type);
        float Place = 0;
        Color Paint;
    };

    /// Paint on the faces whose middle lies in an ellipsoid.
    struct Patch {
        static void Describe(TypeTable<Patch>& type);
        Color Paint;
        Vector3 Center{};
        Vector3 Size{1};
    };

    /// Paint on the faces that look upwards, such as grass on a rock.
    struct Cover {
        static void Describe(TypeTable<Cover>& type);
        Color Paint;
        float MaxSlope = 40;
        float Above = -1e9F;
    };

    /// Copies, each moved, turned and scaled once more than the one before.
    struct Repeat {
        static void Describe(TypeTable<Repeat>& type);
        int Count = 1;
        Vector3 Move{};
        Vector3 Turn{};
        float Scale = 1;
    };

    /// Copies at random places in a box.
    struct Scatter {
        static void Describe(TypeTable<Scatter>& type);
        int Count = 1;
        Vector3 Min{};
        Vector3 Max{};
        Vector2 Scale{1};
        Vector3 Turn{0, 180, 0};
        bool OnGround = false;
        float MaxSlope = 40;
    };

    static void Describe(TypeTable<Shape>& type);

    ShapeKind Kind = ShapeKind::Group;
    Vector3 Size{1};
    int Sides = 8;
    int Steps = 1;
    float Taper = 1;
    float Depth = 0.02F;
    std::vector<Vector2> Points;
    std::vector<Section> Sections;
    bool FollowPath = false;
    std::vector<Shape> Shapes;
    std::shared_ptr<Mesh> Included;

    std::vector<Noise> Noises;
    int Seed = 0;
    bool Smooth = false;
    float Flex = 0;
    bool Ground = false;

    std::optional<Color> Paint;
    std::vector<Stop> Gradient;
    Vector3 GradientAxis = Math::Up;
    std::vector<Patch> Patches;
    std::optional<Cover> Top;
    float Mottle = 0;

    Vector3 Position{};
    Vector3 Rotation{};
    Vector3 Scale{1};
    Repeat Repeats;
    bool Mirror = false;
    std::optional<Scatter> Scattered;
};

}  // namespace Engine
