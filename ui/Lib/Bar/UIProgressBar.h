/*
 * Wraps a slider and a background image, and passes reads and writes straight on to them. The
 * progress is kept in the slider alone, so `Value` gives whatever the slider holds.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace UI::Lib::Bar {

/// Shows progress on a slider. It starts empty, or full when `inverted`.
class UIProgressBar : public Engine::Component {
public:
    static void Describe(TypeTable<UIProgressBar>& type);

    float Value() const { return _slideBar->Value(); }
    // `_inverted` only picks the starting value and mirrors nothing here: 0.25 reaches the slider
    // as 0.25 either way.
    void UpdateProgress(float progress) { _slideBar->SetValue(progress); }

    void SetBackgroundSpriteColor(Engine::Color color) { _backgroundImg->SetColor(color); }
    void SetBackgroundSprite(std::shared_ptr<Engine::Sprite> sprite) { _backgroundImg->SetSprite(std::move(sprite)); }

    void Show() { GetSceneObject().SetActive(true); }
    void Hide() { GetSceneObject().SetActive(false); }

protected:
    void OnCreate() override;

private:
    Ref<Engine::Slider> _slideBar;
    Ref<Engine::Image> _backgroundImg;
    bool _inverted = false;
};

}  // namespace UI::Lib::Bar
