#pragma once

#include <memory>
#include <utility>

#include "core/mvvm/BaseFactory.h"
#include "core/mvvm/BaseView.h"
#include "game/audio/AudioRuntimePlayer.h"
#include "game/audio/AudioSourceSetting.h"
#include "game/mediators/HudMediator.h"
#include "game/progress/PlayerData.h"
#include "ui/Lib/Animation/ExternalAnimator.h"

namespace UI::Mvvm::Popup {

using Halvor::MvvM::Factory::FactoryOf;
using Halvor::MvvM::Model::ViewModelOf;
using Mediator::HudMedScope;

struct PopupServices {
    std::shared_ptr<Service::PlayerData> Player;
    std::shared_ptr<::Mediator::HudMediator> Mediator;
    Ref<Game::AudioRuntimePlayer> Audio;
};

/// Waits for a change to the player's progress and logs a failure to save it. The change itself stands and is written
/// by the next save, so play can go on.
Task<> DespiteFailedSave(Task<> change);

/// A screen that opens over the game with a sound and an animation, and that one tap sends away again.
/// Its view model has the members of `PopupServices`.
template <class TModel = ViewModelOf<PopupServices>>
class PopupView : public Halvor::MvvM::View::BaseView<TModel> {
    using Base = Halvor::MvvM::View::BaseView<TModel>;
    using AnimStateKey = Lib::Animation::AnimStateKey;

public:
    static void Describe(TypeTable<PopupView>& type) {
        type.template Base<Base>();
        type.Field("openViewSfx", &PopupView::_openViewSfx).Required();
        type.Field("scaleAnimator", &PopupView::_scaleAnimator).Required();
    }

    Task<> ShowAsync(bool forced = false) override {
        co_await Base::ShowAsync(forced);
        co_await PlayOpening();
    }

    /// The popup stays visible during the animation, and for good if it is shown again meanwhile.
    Task<> HideAsync(bool forced = false) override {
        const int showing = _showings;
        co_await PlayClosing();
        if (showing == _showings) co_await Base::HideAsync(forced);
    }

protected:
    /// Starts a new showing. Like `PlayClosing`, it leaves activating the popup to the caller.
    Task<> PlayOpening() {
        ++_showings;
        _awaitsChoice = true;
        this->TVModel()->Audio->PlaySfx(_openViewSfx);
        return _scaleAnimator->PlayState(AnimStateKey::Show);
    }

    Task<> PlayClosing() {
        _awaitsChoice = false;
        return _scaleAnimator->PlayState(AnimStateKey::Hide);
    }

    bool AwaitsChoice() const { return _awaitsChoice; }

    /// Shows or hides the screen alone, for a popup that orders its sound and animation otherwise, or goes without.
    Task<> ShowScreenAsync(bool forced = false) { return Base::ShowAsync(forced); }
    Task<> HideScreenAsync(bool forced = false) { return Base::HideAsync(forced); }

    /// True once a showing. Every button that ends the showing asks first, so that a double tap acts once.
    bool TakeChoice() { return std::exchange(_awaitsChoice, false); }

    void Listen(HudMedScope key, Delegate<> listener) { this->TVModel()->Mediator->Add(key, std::move(listener)); }
    void Raise(HudMedScope key) { this->TVModel()->Mediator->ExecByKey(key); }

    /// For a close button: back to the idle display.
    AsyncHandler MediatorOnClose() {
        if (!TakeChoice()) co_return;
        Raise(HudMedScope::Hud);
        co_await HideAsync();
    }

private:
    Game::AudioRuntimePlayer::Sound _openViewSfx;
    Ref<Lib::Animation::ExternalAnimator> _scaleAnimator;
    int _showings = 0;
    bool _awaitsChoice = false;
};

}  // namespace UI::Mvvm::Popup
