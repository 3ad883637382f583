/*
 * Fetches the next target location, announces it by name, and on the button's click opens the
 * location picker. The fetched location is kept in _announced, which the click handler relies on,
 * so the announcement has to come first.
 */
#include "ui/Mvvm/Popup/NewLocationPopup.h"

#include <string>

#include "core/extensions/async/TaskExt.h"

namespace UI::Mvvm::Popup {

using Extension::TaskExt::Forget;

void NewLocationPopup::Describe(TypeTable<NewLocationPopup>& type) {
    type.Base<PopupView>();
    type.Field("richTitleField", &NewLocationPopup::_richTitleField).Required();
    type.Field("locationName", &NewLocationPopup::_locationName).Required();
    type.Field("chooseLocationBtn", &NewLocationPopup::_chooseLocationBtn).Required();
}

Task<> NewLocationPopup::LoadAsync() {
    // Only "EXP" is coloured: the constant opens the colour tag, and the literal closes it.
    _richTitleField->SetText("You have enough " + std::string(RichTextColorTag) + "EXP</color> to open a new location");
    _locationName->SetText("");
    _chooseLocationBtn->Clicked.Add(Bind<&NewLocationPopup::OnChooseClick>(this));
    Listen(HudMedScope::NewLocationDiscoveredPopup, Bind<&NewLocationPopup::OnLocationDiscovered>(this));
    return PopupView::LoadAsync();
}

Task<> NewLocationPopup::ShowAsync(bool forced) {
    co_await PlayOpening();
    // The choice may be settled while the opening plays, and the screen must not appear after
    // that.
    if (AwaitsChoice()) co_await ShowScreenAsync(forced);
}

AsyncHandler NewLocationPopup::OnLocationDiscovered() {
    _announced = co_await TVModel()->Player->GetNextTargetLocation();
    // The view can be destroyed during the fetch, so its labels must not be touched before this
    // check.
    if (IsDestroyed()) co_return;
    if (!_announced) throw InvalidOperationError("There is no location to announce.");
    _locationName->SetText(_announced->DisplayName);
    co_await ShowAsync();
}

void NewLocationPopup::OnChooseClick() {
    if (!TakeChoice()) return;
    Raise(HudMedScope::Locations);
    // Not awaited: the picker is requested without waiting for this task.
    Forget(TVModel()->Player->DiscoverNewLocation(_announced->FileName));
    Forget(HideAsync());
}

}  // namespace UI::Mvvm::Popup
