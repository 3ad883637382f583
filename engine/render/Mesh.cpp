/*
 * Checks the shapes of a mesh once it is loaded, then has its vertices built when they are first
 * asked for. The check comes first because the builder counts on valid shapes.
 */
#include "engine/render/Mesh.h"

#include "engine/render/MeshBuilder.h"

namespace Engine {
namespace {

// Goes down through nested shapes and throws at the first that breaks a rule. An included mesh
// only counts as a member here, since it checks its own shapes in `OnLoaded`.
void Validate(const std::vector<Shape>& shapes) {
    for (const Shape& shape : shapes) {
        const auto require = [&shape](bool holds, const char* need) {
            if (!holds) throw ArgumentError("A shape of kind " + ToText(shape.Kind) + " needs " + need + ".");
        };
        const bool hasMembers = !shape.Shapes.empty() || shape.Included;
        if (shape.Kind == ShapeKind::Lathe) require(shape.Points.size() >= 2, "at least two points");
        if (shape.Kind == ShapeKind::Extrusion) require(shape.Points.size() >= 3, "at least three points");
        if (shape.Kind == ShapeKind::Loft) require(shape.Sections.size() >= 2, "at least two sections");
        if (shape.Kind == ShapeKind::Group) require(hasMembers, "shapes or a mesh");
        if (shape.Kind != ShapeKind::Group) require(!hasMembers, "to be a group to hold shapes or a mesh");
        Validate(shape.Shapes);
    }
}

}  // namespace

void Mesh::Describe(TypeTable<Mesh>& type) {
    type.Base<Asset>();
    type.Field("shapes", &Mesh::_shapes).Required();
}

void Mesh::OnLoaded() {
    Validate(_shapes);
}

const std::vector<Vertex>& Mesh::Vertices() const {
    // Nothing here clears the cache, so shapes changed after this would not show.
    if (!_vertices) _vertices = MeshBuilder::Build(_shapes);
    return *_vertices;
}

}  // namespace Engine
