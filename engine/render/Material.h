#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/scene/Color.h"

namespace Engine {

enum class Blending { Opaque, Alpha, Additive };
void DescribeType(TypeTable<Blending>& type);

/// How triangles are shaded. It is shared by all who name it: change only a `Copy`.
class Material : public Asset {
public:
    static void Describe(TypeTable<Material>& type);

    std::string Shader = "Lit";  ///< The file Shaders/<Shader>.glsl.
    Color Tint;                  ///< Multiplies the colours of the vertices.
    Blending Blend = Blending::Opaque;
    bool TwoSided = false;
    int Order = 0;  ///< Opaque materials are drawn before blended ones, and among each lower orders first.

    /// Values for the shader's own `float` and `vec4` uniforms, by name.
    Dictionary<std::string, float> Numbers;
    Dictionary<std::string, Color> Colors;

    std::shared_ptr<Material> Copy() const;
};

}  // namespace Engine
