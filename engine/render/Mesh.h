#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Shape.h"
#include "engine/render/Vertex.h"

namespace Engine {

/// Coloured triangles, generated from a short description. The same description always gives the same triangles.
class Mesh : public Asset {
public:
    static void Describe(TypeTable<Mesh>& type);

    const std::vector<Shape>& Shapes() const { return _shapes; }

    /// Three to a triangle. Generated on first use, so a run that draws nothing never pays for them.
    const std::vector<Vertex>& Vertices() const;

protected:
    void OnLoaded() override;

private:
    std::vector<Shape> _shapes;
    mutable std::optional<std::vector<Vertex>> _vertices;
};

}  // namespace Engine
