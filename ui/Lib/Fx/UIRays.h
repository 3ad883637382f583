/*
 * Holds the transform and image of one fan; `UIRaysAnimator` scales and turns it through `Tr`.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UI::Lib::Fx {

/// One fan of rays.
class UIRays : public Engine::Component {
public:
    static void Describe(TypeTable<UIRays>& type);

    Ref<Engine::RectTransform> Tr;
    Ref<Engine::Image> Img;
};

}  // namespace UI::Lib::Fx
