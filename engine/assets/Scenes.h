#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AsyncOperation.h"
#include "engine/scene/World.h"

namespace Engine {

enum class SceneLoadMode { Single, Additive };

/// Loads scene files ("Scenes/Hawaii") into the world. A scene is named after its file.
namespace Scenes {

/// Loads at once, beside any loaded scenes. A missing or bad file fails with `AssetError`.
Scene& Load(std::string_view path);

/// Loads over the next frames; null for an empty path. A missing or bad file is logged and ends the run with
/// status 1, since a game has nothing to show without its scene.
std::shared_ptr<AsyncOperation> LoadAsync(std::string path, SceneLoadMode mode);

/// Destroys the oldest loaded scene of that name at the end of the frame, and is done in the next.
/// Fails with `ArgumentError` when there is none.
std::shared_ptr<AsyncOperation> UnloadAsync(std::string_view name);

}  // namespace Scenes
}  // namespace Engine
