#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLabel.h"
#include "game/content/LureSO.h"
#include "game/progress/LureSaveData.h"

namespace UI::Mvvm::HUD::Component {

/// The picked lure and how many pieces of it are left. Hidden at first.
class LureHudWidget : public Engine::Component {
public:
    static void Describe(TypeTable<LureHudWidget>& type);

    /// `lure` may be null when `saved` is empty. `hintField` tells what the lure does, and is disabled without one.
    void SetLure(const Data::Save::LureSaveData& saved, const Scriptable::Element::LureSO* lure,
                 Engine::TextLabel& hintField);
    void SetEmpty();

    void ToggleWidget(bool on) { GetSceneObject().SetActive(on); }

protected:
    void OnCreate() override { ToggleWidget(false); }

private:
    Ref<Engine::Image> _lureIcon;
    std::shared_ptr<Engine::Sprite> _defaultEmptyLureIcon;
    Ref<Engine::TextLabel> _lureNameField;
    Ref<Engine::TextLabel> _luresCurrentCountField;
    Ref<Engine::SceneObject> _emptyLureHintText;
};

}  // namespace UI::Mvvm::HUD::Component
