/*
 * Ties the names that a written description uses to the members of `Shape`, its nested structs and
 * the values of `ShapeKind`. The names are separate from the members and often differ: `color`
 * fills `Paint` and `mesh` fills `Included`. A rename in C++ therefore leaves existing data alone,
 * while a changed string does not. Some numbers also carry a range, which states limits that the
 * geometry code counts on.
 */
#include "engine/render/Shape.h"

#include "engine/render/Mesh.h"

namespace Engine {

void DescribeType(TypeTable<ShapeKind>& type) {
    using enum ShapeKind;
    type.Values({{"Group", Group},
                 {"Box", Box},
                 {"Plane", Plane},
                 {"Sphere", Sphere},
                 {"Cylinder", Cylinder},
                 {"Cone", Cone},
                 {"Lathe", Lathe},
                 {"Loft", Loft},
                 {"Extrusion", Extrusion}});
}

void Shape::Section::Describe(TypeTable<Section>& type) {
    type.Field("center", &Section::Center);
    type.Field("size", &Section::Size);
    type.Field("color", &Section::Paint);
}

void Shape::Noise::Describe(TypeTable<Noise>& type) {
    type.Field("amount", &Noise::Amount);
    type.Field("wavelength", &Noise::Wavelength).Range(0.001, 10000);
    type.Field("axes", &Noise::Axes);
}

void Shape::Stop::Describe(TypeTable<Stop>& type) {
    type.Field("place", &Stop::Place);
    type.Field("color", &Stop::Paint);
}

void Shape::Patch::Describe(TypeTable<Patch>& type) {
    type.Field("color", &Patch::Paint);
    type.Field("center", &Patch::Center);
    type.Field("size", &Patch::Size);
}

void Shape::Cover::Describe(TypeTable<Cover>& type) {
    type.Field("color", &Cover::Paint);
    type.Field("maxSlope", &Cover::MaxSlope).Range(0, 180);
    type.Field("above", &Cover::Above);
}

void Shape::Repeat::Describe(TypeTable<Repeat>& type) {
    // Starts at 1, the default, which stands for the shape alone. `Repeats` is held by value and
    // so is present in every shape, whereas `Scattered` is optional.
    type.Field("count", &Repeat::Count).Range(1, 1000);
    type.Field("move", &Repeat::Move);
    type.Field("turn", &Repeat::Turn);
    type.Field("scale", &Repeat::Scale);
}

void Shape::Scatter::Describe(TypeTable<Scatter>& type) {
    type.Field("count", &Scatter::Count).Range(1, 1000);
    type.Field("min", &Scatter::Min);
    type.Field("max", &Scatter::Max);
    type.Field("scale", &Scatter::Scale);
    type.Field("turn", &Scatter::Turn);
    type.Field("onGround", &Scatter::OnGround);
    type.Field("maxSlope", &Scatter::MaxSlope).Range(0, 90);
}

void Shape::Describe(TypeTable<Shape>& type) {
    type.Field("kind", &Shape::Kind);
    type.Field("size", &Shape::Size);
    // Three sides are the fewest that enclose an area, and `Skin` divides the full turn by this
    // number.
    type.Field("sides", &Shape::Sides).Range(3, 256);
    // Must not be 0, since `Spin` and `Subdivided` divide by it.
    type.Field("steps", &Shape::Steps).Range(1, 64);
    type.Field("taper", &Shape::Taper);
    type.Field("depth", &Shape::Depth);
    type.Field("points", &Shape::Points);
    type.Field("sections", &Shape::Sections);
    type.Field("followPath", &Shape::FollowPath);
    // The element type is `Shape` itself, so this one table describes a whole tree of groups.
    type.Field("shapes", &Shape::Shapes);
    type.Field("mesh", &Shape::Included);
    type.Field("noise", &Shape::Noises);
    type.Field("seed", &Shape::Seed);
    type.Field("smooth", &Shape::Smooth);
    type.Field("flex", &Shape::Flex);
    type.Field("ground", &Shape::Ground);
    type.Field("color", &Shape::Paint);
    type.Field("gradient", &Shape::Gradient);
    type.Field("gradientAxis", &Shape::GradientAxis);
    type.Field("patches", &Shape::Patches);
    type.Field("top", &Shape::Top);
    type.Field("mottle", &Shape::Mottle).Range(0, 1);
    type.Field("position", &Shape::Position);
    type.Field("rotation", &Shape::Rotation);
    type.Field("scale", &Shape::Scale);
    type.Field("repeat", &Shape::Repeats);
    type.Field("mirror", &Shape::Mirror);
    type.Field("scatter", &Shape::Scattered);
}

}  // namespace Engine
