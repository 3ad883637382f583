#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Atmosphere.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlTarget.h"
#include "engine/render/GlVertices.h"
#include "engine/render/ShaderWarmUp.h"

namespace Engine {

/// Draws the running drawables through a camera, with smooth edges.
class WorldPass {
public:
    WorldPass();

    /// Replaces the colours of `picture`. Leaves blending, the depth test and face culling off.
    void Draw(const Camera& camera, const GlTarget& picture);

    /// Jobs for a warm-up of the programs that a drawing through `camera`, into a picture of `size`, needs.
    std::vector<ShaderWarmUp::Job> ShaderJobs(const Camera& camera, glm::ivec2 size);

private:
    /// Everything that decides what a drawing of some items looks like, apart from the time.
    struct View {
        std::vector<DrawList::Item> Items;
        Matrix4 WorldToClip{1};
        Vector3 Eye{};
        glm::ivec2 Size{};
        Climate Weather;
        bool Mirrored = false;

        bool operator==(const View&) const = default;
    };

    /// One way of drawing with a program, as far as it changes what the driver compiles.
    struct Way {
        Blending Blend;
        bool TwoSided;
        bool Mirrored;

        auto operator<=>(const Way&) const = default;
    };

    struct CachedMesh {
        Ref<const Mesh> Source;
        GlVertices Vertices;
    };

    void Collect(const Camera& camera);
    void UpdateReflection(const View& view);
    void DrawView(const View& view, const GlTarget& target);
    void DrawItem(const DrawList::Item& item, GlProgram& program, bool mirrored);
    void Smooth(const GlTarget& drawn, const GlTarget& picture);

    /// Null for a shader that is at fault, which is logged once.
    GlProgram* ProgramFor(const std::string& shader);
    const GlVertices& VerticesOf(const Mesh& mesh);

    DrawList _list;
    GlVertices _streamed;
    GlVertices _point;                  // Three vertices at one point.
    std::map<int, CachedMesh> _meshes;  // By instance id.
    std::map<std::string, std::unique_ptr<GlProgram>> _programs;
    std::set<std::tuple<std::string, Blending, bool>> _readied;  // Shader, blending and two-sidedness.
    GlProgram _smoothing;
    std::optional<GlTarget> _drawn;
    std::optional<GlTarget> _reflection;
    View _reflected;
};

}  // namespace Engine
