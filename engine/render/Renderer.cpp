#include "engine/render/Renderer.h"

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

const GlTarget& Renderer::Draw() {
    const glm::ivec2 size(Screen::Size());
    // The world is drawn elsewhere and smoothed into it, and the canvases need no depth.
    if (!_picture || _picture->Size() != size) _picture.emplace(size, GlTarget::Depth::None);

    EngineLog::Guard([this] { _interface.Prepare(); });
    const Ref<Camera> camera = NewestRunningCamera();
    if (camera) _world.Draw(*camera, *_picture);
    _picture->Bind();
    if (!camera) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    EngineLog::Guard([this] { _interface.Draw(); });
    World::Current().RunAfterRender();
    return *_picture;
}

}  // namespace Engine
