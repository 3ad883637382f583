#pragma once

#include <string>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"
#include "runtime/Task.h"

namespace UI::Mvvm::Common::Component {

/// A line that tells the player what to do, and clears itself after a while.
class FishingHint : public Engine::Component {
public:
    /// As a delay: the template's own.
    static constexpr float DefaultDelay = -1;

    static void Describe(TypeTable<FishingHint>& type);

    /// Ends when the delay has passed, or at once if that text is already shown. A later hint is left standing.
    Task<> DisplayHint(std::string hint, bool isFailHint, float delaySeconds);

    void ResetText();

private:
    Ref<Engine::TextLabel> _hintField;
    Ref<Engine::SceneObject> _plate;  // Optional; shown only behind a hint.
    Engine::Color _hintColor;
    Engine::Color _hintFailColor{1, 0, 0, 1};
    float _defaultDelaySeconds = 2;
    unsigned _showings = 0;
};

}  // namespace UI::Mvvm::Common::Component
