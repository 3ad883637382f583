#include "engine/render/WorldPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "runtime/EngineLog.h"

namespace Engine {
namespace {

// Waves blur a reflection anyway.
constexpr int ReflectionShrink = 2;

// The shaders' clock starts over before a float grows too coarse for smooth motion.
constexpr double ClockPeriod = 3600;

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

Climate CurrentClimate() {
    for (const Ref<Atmosphere>& atmosphere : World::Current().FindAll<Atmosphere>()) {
        if (atmosphere->IsRunning()) return atmosphere->Settings;
    }
    return {};
}

void SetClimate(GlProgram& program, const Climate& climate) {
    const auto setColor = [&program](std::string_view name, Color color) {
        program.Set(name, Vector3(color.ToVector()));
    };
    program.Set("uLightDirection", Math::Normalized(climate.LightDirection));
    program.Set("uSunDirection", Math::Normalized(climate.SunDirection));
    program.Set("uHazeDensity", 1 / climate.HazeDistance);
    setColor("uLight", climate.Light);
    setColor("uSkyLight", climate.SkyLight);
    setColor("uGroundLight", climate.GroundLight);
    setColor("uSun", climate.Sun);
    setColor("uZenith", climate.Zenith);
    setColor("uMidSky", climate.MidSky);
    setColor("uHorizon", climate.Horizon);
    setColor("uHaze", climate.Haze);
}

/// Programs are shared, so a material's own values are set back to zero with `weight` 0 after its draw.
void SetOwnValues(GlProgram& program, const Material& material, float weight) {
    for (const auto& [name, number] : material.Numbers) program.Set(name, number * weight);
    for (const auto& [name, color] : material.Colors) program.Set(name, color.ToVector() * weight);
}

GlProgram::Sources SourcesOf(const std::string& shader) {
    const AssetDatabase& assets = AssetDatabase::Current();
    const std::string file = "Shaders/" + shader + ".glsl";
    const std::string source = assets.ReadText("Shaders/Common.glsl") + "\n#line 1\n" + assets.ReadText(file);
    const std::string version = "#version 300 es\n";
    return {file, version + "#define VERTEX\n" + source, version + source};
}

GlProgram::Sources SmoothingSources() {
    return GlProgram::Sources::Read("Shaders/Smoothing.vert", "Shaders/Smoothing.frag");
}

/// What the world's drawing leaves set, besides the target and the texture.
void SetViewState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

void SetLookState(Blending blend, bool twoSided) {
    const bool opaque = blend == Blending::Opaque;
    glDepthMask(opaque ? GL_TRUE : GL_FALSE);
    SetEnabled(GL_BLEND, !opaque);
    glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    SetEnabled(GL_CULL_FACE, !twoSided);
}

void EndViewState() {
    glDepthMask(GL_TRUE);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
}

/// Three vertices at one point.
void UploadPoint(GlVertices& vertices) {
    const std::array<Vertex, 3> point{};
    vertices.Upload(point, GL_STATIC_DRAW);
}

glm::ivec2 ReflectionSize(glm::ivec2 pictureSize) {
    return glm::max(pictureSize / ReflectionShrink, 1);
}

}  // namespace

WorldPass::WorldPass() : _smoothing(SmoothingSources()) {
    UploadPoint(_point);
}

void WorldPass::Draw(const Camera& camera, const GlTarget& picture) {
    Collect(camera);
    const View view{_list.Items(), camera.ProjectionMatrix() * camera.ViewMatrix(), _list.EyePosition(), picture.Size(),
                    CurrentClimate()};
    glActiveTexture(GL_TEXTURE0);
    UpdateReflection(view);

    if (!_drawn || _drawn->Size() != view.Size) _drawn.emplace(view.Size);
    glBindTexture(GL_TEXTURE_2D, _reflection->Texture());
    DrawView(view, *_drawn);
    Smooth(*_drawn, picture);
}

// Multisampling would have a software driver test and store every pixel four times over; smoothing the finished
// picture costs a fraction of that. Lines fade their own edges, since a line a pixel or two wide has no steps to find.
void WorldPass::Smooth(const GlTarget& drawn, const GlTarget& picture) {
    picture.Bind();
    _smoothing.Use();
    _smoothing.Set("pixel", 1.0F / Vector2(drawn.Size()));
    glBindTexture(GL_TEXTURE_2D, drawn.Texture());
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void WorldPass::Collect(const Camera& camera) {
    _list.Begin(camera);
    for (const Ref<Drawable>& drawable : World::Current().FindAll<Drawable>()) {
        if (drawable->IsRunning()) EngineLog::Guard([&] { drawable->Submit(_list); });
    }
    _list.Sort();
    _streamed.Upload(_list.Vertices(), GL_STREAM_DRAW);
    std::erase_if(_meshes, [](const auto& entry) { return !entry.second.Source; });
}

// What is reflected stands still, and so mostly does the camera: the mirror image is drawn again only on a change.
void WorldPass::UpdateReflection(const View& view) {
    Matrix4 mirror(1);
    mirror[1].y = -1;
    mirror[3].y = 2 * view.Weather.WaterLevel;

    View mirrored = view;
    std::erase_if(mirrored.Items, [](const DrawList::Item& item) { return !item.Reflected; });
    mirrored.WorldToClip = view.WorldToClip * mirror;
    mirrored.Eye = mirror * Vector4(view.Eye, 1);
    mirrored.Size = ReflectionSize(view.Size);
    mirrored.Mirrored = true;
    if (mirrored == _reflected) return;

    if (mirrored.Size != _reflected.Size) _reflection.emplace(mirrored.Size);
    glBindTexture(GL_TEXTURE_2D, 0);
    DrawView(mirrored, *_reflection);
    _reflected = std::move(mirrored);
}

void WorldPass::DrawView(const View& view, const GlTarget& target) {
    target.Bind();
    glClearColor(view.Weather.Horizon.R, view.Weather.Horizon.G, view.Weather.Horizon.B, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetViewState();

    const GlProgram* inUse = nullptr;
    const auto draw = [&](const DrawList::Item& item) {
        GlProgram* program = ProgramFor(item.Look->Shader);
        if (!program) return;
        if (program != std::exchange(inUse, program)) {
            program->Use();
            program->Set("uWorldToClip", view.WorldToClip);
            program->Set("uEye", view.Eye);
            program->Set("uPixel", 1.0F / Vector2(view.Size));
            program->Set("uTime", static_cast<float>(std::fmod(Time::Now(), ClockPeriod)));
            SetClimate(*program, view.Weather);
        }
        DrawItem(item, *program, view.Mirrored);
    };
    for (const DrawList::Item& item : view.Items) draw(item);
    // Expected looks are not reflected. Each is readied once, after all that shows.
    if (!view.Mirrored) {
        for (const DrawList::Item& item : _list.Expected()) {
            if (_readied.emplace(item.Look->Shader, item.Look->Blend, item.TwoSided).second) draw(item);
        }
    }

    EndViewState();
}

void WorldPass::DrawItem(const DrawList::Item& item, GlProgram& program, bool mirrored) {
    const Material& material = *item.Look;
    SetLookState(material.Blend, item.TwoSided);
    glFrontFace(mirrored == (glm::determinant(item.Placement) < 0) ? GL_CW : GL_CCW);

    program.Set("uPlacement", item.Placement);
    program.Set("uTint", material.Tint.ToVector());
    SetOwnValues(program, material, 1);
    if (item.Count == 0) {
        // A triangle without area shows nothing, but has the driver ready itself for this program and state.
        _point.DrawTriangles(0, 3);
    } else {
        (item.Model ? VerticesOf(*item.Model) : _streamed).DrawTriangles(item.First, item.Count);
    }
    SetOwnValues(program, material, 0);
}

// Each job repeats, for one program, the state of every drawing with it, so that the driver's compilations are the
// ones this context needs.
std::vector<ShaderWarmUp::Job> WorldPass::ShaderJobs(const Camera& camera, glm::ivec2 size) {
    Collect(camera);
    std::map<std::string, std::set<Way>> ways;
    const auto add = [&ways](const DrawList::Item& item, bool mirrored) {
        ways[item.Look->Shader].insert({item.Look->Blend, item.TwoSided, mirrored});
    };
    for (const DrawList::Item& item : _list.Items()) {
        add(item, false);
        if (item.Reflected) add(item, true);
    }
    for (const DrawList::Item& item : _list.Expected()) add(item, false);

    // What the driver compiles depends on the size of a texture that is read, not on that of the target. The jobs
    // likely to take longest come first, so that none of them starts last: one compilation per way, each taking
    // the longer the longer the source.
    std::vector<std::pair<size_t, ShaderWarmUp::Job>> jobs;
    for (auto& [shader, shaderWays] : ways) {
        GlProgram::Sources sources;
        try {
            sources = SourcesOf(shader);
        } catch (const std::exception&) {
            continue;  // Reported when the program is loaded.
        }
        const size_t cost = shaderWays.size() * sources.Fragment.size();
        jobs.emplace_back(cost, [sources = std::move(sources), shaderWays = std::move(shaderWays), size] {
            const GlTarget target({1, 1});
            const GlTarget reflection(ReflectionSize(size), GlTarget::Depth::None);
            GlVertices point;
            UploadPoint(point);
            const GlProgram program(sources);
            target.Bind();
            program.Use();
            glActiveTexture(GL_TEXTURE0);
            for (const Way& way : shaderWays) {
                glBindTexture(GL_TEXTURE_2D, way.Mirrored ? 0 : reflection.Texture());
                SetViewState();
                SetLookState(way.Blend, way.TwoSided);
                point.DrawTriangles(0, 3);
                EndViewState();
            }
        });
    }
    jobs.emplace_back(0, [sources = SmoothingSources(), size] {
        const GlTarget target({1, 1}, GlTarget::Depth::None);
        const GlTarget drawn(size, GlTarget::Depth::None);
        const GlProgram program(sources);
        target.Bind();
        program.Use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, drawn.Texture());
        glDrawArrays(GL_TRIANGLES, 0, 3);
    });
    std::ranges::stable_sort(jobs, std::greater{}, &std::pair<size_t, ShaderWarmUp::Job>::first);
    std::vector<ShaderWarmUp::Job> ordered;
    ordered.reserve(jobs.size());
    for (auto& [cost, job] : jobs) ordered.push_back(std::move(job));
    return ordered;
}

GlProgram* WorldPass::ProgramFor(const std::string& shader) {
    const auto [entry, isNew] = _programs.try_emplace(shader);
    std::unique_ptr<GlProgram>& program = entry->second;
    if (isNew) EngineLog::Guard([&] { program = std::make_unique<GlProgram>(SourcesOf(shader)); });
    return program.get();
}

const GlVertices& WorldPass::VerticesOf(const Mesh& mesh) {
    CachedMesh& cached = _meshes[mesh.InstanceId()];
    if (!cached.Source) {
        cached.Source = &mesh;
        cached.Vertices.Upload(mesh.Vertices(), GL_STATIC_DRAW);
    }
    return cached.Vertices;
}

}  // namespace Engine
