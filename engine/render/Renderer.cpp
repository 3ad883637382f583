#include "engine/render/Renderer.h"

#include <utility>

#include "engine/render/UiBatch.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "runtime/EngineLog.h"

namespace Engine {
namespace {

Ref<Camera> NewestRunningCamera() {
    std::vector<Ref<Camera>> cameras = World::Current().FindAll<Camera>();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->IsRunning(); });
    return cameras.empty() ? nullptr : cameras.back();
}

}  // namespace

const GlTarget& Renderer::Draw(bool waitForWarmUp) {
    const glm::ivec2 size(Screen::Size());
    // The world is drawn elsewhere and smoothed into it, and the canvases need no depth.
    if (!_picture || _picture->Size() != size) _picture.emplace(size, GlTarget::Depth::None);

    if (!std::exchange(_warmUpStarted, true)) StartWarmUp();
    if (waitForWarmUp) _warmUp.Wait();
    EngineLog::Guard([this] { _interface.Prepare(); });
    const Ref<Camera> camera = IsWarmingUp() ? nullptr : NewestRunningCamera();
    if (camera) _world.Draw(*camera, *_picture);
    _picture->Bind();
    if (!camera) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (!IsWarmingUp()) EngineLog::Guard([this] { _interface.Draw(); });
    World::Current().RunAfterRender();
    return *_picture;
}

// Drawing the first frame itself would compile one program after another. Frames are black until the warm-up is
// done, but the game goes on meanwhile, and with the programs compiled side by side a first start shows its title
// more than half a second sooner.
void Renderer::StartWarmUp() {
    if (!ShaderWarmUp::IsUseful()) return;
    // The world's programs first: they take the longest to compile.
    std::vector<ShaderWarmUp::Job> jobs;
    if (const Ref<Camera> camera = NewestRunningCamera()) {
        EngineLog::Guard([&] { jobs = _world.ShaderJobs(*camera, _picture->Size()); });
    }
    for (ShaderWarmUp::Job& job : UiBatch::ShaderJobs()) jobs.push_back(std::move(job));
    _warmUp.Start(std::move(jobs));
}

}  // namespace Engine
