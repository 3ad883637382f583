#pragma once

#include <algorithm>

#include "engine/scene/Component.h"

namespace Engine {

/// Fades every constraint on its object and below it in and out together.
class Rig : public Component {
public:
    static void Describe(TypeTable<Rig>& type);

    /// From 0, where the constraints do nothing, to 1. Values beyond are clamped.
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = std::clamp(weight, 0.0F, 1.0F); }

private:
    float _weight = 1;
};

}  // namespace Engine
