#pragma once

#include "ui/Lib/CustomBtn/CaptionBtn.h"

namespace UI::Mvvm::Location::Component {

/// The button of a location's card: it says "here", invites the player to go, or shows nothing.
class LocationStatusBtn : public Lib::CustomBtn::CaptionBtn {
public:
    static void Describe(TypeTable<LocationStatusBtn>& type);

    void Selected() { ShowFace(_hereBtn); }
    void Available() { ShowFace(_goBtn); }
    /// Also removes the listeners.
    void Locked();

protected:
    void OnCreate() override;

private:
    void ShowFace(const Ref<Engine::SceneObject>& face);

    Ref<Engine::SceneObject> _hereBtn;
    Ref<Engine::SceneObject> _goBtn;
};

}  // namespace UI::Mvvm::Location::Component
