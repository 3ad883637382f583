#pragma once

#include <vector>

#include "engine/render/Shape.h"
#include "engine/render/Vertex.h"

namespace Engine::MeshBuilder {

/// The triangles that valid shapes describe, three vertices to each. It draws on no shared random generator.
std::vector<Vertex> Build(const std::vector<Shape>& shapes);

}  // namespace Engine::MeshBuilder
