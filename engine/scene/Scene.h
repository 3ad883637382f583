#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Objects that are loaded and unloaded together. The world owns it.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return _roots; }

private:
    friend class SceneObject;

    std::string _name;
    std::vector<std::shared_ptr<SceneObject>> _roots;
};

}  // namespace Engine
