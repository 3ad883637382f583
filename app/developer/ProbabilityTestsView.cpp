/*
 * Fills the pickers from the receiver once it is ready, then shows one row for each entry of the
 * catch table. A pick goes to the receiver first, and the rows are then rebuilt from `DrawShares`,
 * with no draws after a pick and with `_drawCount` draws after a press of the button. The picker's
 * indices and `_locationNames`, `_lures` and `_lureIndex` have to stay in step, as the indices are
 * all that a pick hands over.
 */
#include "app/developer/ProbabilityTestsView.h"

#include <fmt/format.h>

namespace App::Test {

namespace {

/// "1,000", as the draw button reads.
std::string Count(int count) {
    std::string digits = std::to_string(count);
    // Works from the right, so an inserted comma never shifts the places still to come: "1234567"
    // becomes "1234,567" and then "1,234,567". Three digits or fewer get none.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(digits.begin() + at, ',');
    return digits;
}

std::string Percent(double share) {
    return fmt::format("{:.1f} %", share * 100);
}

}  // namespace

void FishShareRow::Describe(TypeTable<FishShareRow>& type) {
    type.Base<Engine::Component>();
    type.Field("icon", &FishShareRow::_icon).Required();
    type.Field("name", &FishShareRow::_name).Required();
    type.Field("drawn", &FishShareRow::_drawn).Required();
    type.Field("formula", &FishShareRow::_formula).Required();
}

void FishShareRow::Show(const ProbabilityTestsReceiver::Share& share, bool drawn) {
    // Without a species, the icon and name keep what the row was created with.
    if (share.Species) {
        _icon->SetSprite(share.Species->FishSprite);
        _name->SetText(share.Species->DisplayName);
    }
    _drawn->SetText(drawn ? Percent(share.Drawn) : "-");
    _formula->SetText(Percent(share.Formula));
}

void ProbabilityTestsView::Describe(TypeTable<ProbabilityTestsView>& type) {
    using Self = ProbabilityTestsView;
    type.Base<Engine::Component>();
    type.Field("receiver", &Self::_receiver).Required();
    type.Field("locationPicker", &Self::_locationPicker).Required();
    type.Field("lurePicker", &Self::_lurePicker).Required();
    type.Field("drawButton", &Self::_drawButton).Required();
    type.Field("rows", &Self::_rows).Required();
    type.Field("summary", &Self::_summary).Required();
    type.Field("drawCount", &Self::_drawCount).Range(1, 1000000);
}

void ProbabilityTestsView::OnUpdate() {
    // The bench waits for the receiver, which loads the catalogues after the scene has started.
    if (!_set && _receiver->IsReady()) Setup();
}

void ProbabilityTestsView::Setup() {
    // Set before anything else, so that `OnUpdate` runs the setup once only.
    _set = true;
    std::vector<std::string> shown;
    int picked = 0;
    for (const ProbabilityTestsReceiver::Location& location : _receiver->Locations()) {
        // The size before the push is this location's index in the picker. If none matches, the
        // first one stays picked.
        if (location->FileName == _receiver->PickedLocation()) picked = static_cast<int>(shown.size());
        _locationNames.push_back(location->FileName);
        shown.push_back(location->DisplayName);
    }
    _locationPicker->SetOptions(shown);
    _locationPicker->SetValue(picked);
    // Added after `SetValue`, so the initial value cannot reach the handler; the call at the end
    // loads that location instead.
    _locationPicker->ValueChanged.Add(Bind<&ProbabilityTestsView::OnLocationPicked>(this));
    _lurePicker->ValueChanged.Add(Bind<&ProbabilityTestsView::OnLurePicked>(this));
    _drawButton->Clicked.Add(Bind<&ProbabilityTestsView::Draw>(this));
    OnLocationPicked(picked);
}

AsyncHandler ProbabilityTestsView::OnLocationPicked(int index) {
    const std::string name = _locationNames.at(static_cast<size_t>(index));
    co_await _receiver->PickLocation(name);
    // The object can be destroyed while the location loads, and its fields must not be touched
    // after that.
    if (IsDestroyed()) co_return;

    _lures = _receiver->GetLocationLures(name);
    // "No lure" takes index 0, so each lure sits one place further on in the picker than in
    // `_lures`.
    std::vector<std::string> shown{"No lure"};
    for (const auto& lure : _lures) shown.push_back(lure->DisplayName);
    _lurePicker->SetOptions(shown);
    _lurePicker->SetValue(0);
    _lureIndex = 0;
    ShowFormula();
}

void ProbabilityTestsView::OnLurePicked(int index) {
    _lureIndex = index;
    // Index 2 means `_lures[1]`, while index 0 passes the empty name that stands for no lure.
    _receiver->PickLure(index == 0 ? "" : _lures.at(static_cast<size_t>(index - 1))->FileName);
    ShowFormula();
}

void ProbabilityTestsView::ShowFormula() {
    // A count of 0 draws nothing but still returns every entry with its formula share.
    ShowShares(_receiver->DrawShares(0), false);
    _summary->SetText("Press Draw to catch " + Count(_drawCount) + " fish");
}

void ProbabilityTestsView::Draw() {
    ShowShares(_receiver->DrawShares(_drawCount), true);
    const std::string lure =
        _lureIndex == 0 ? "without a lure" : "with " + _lures.at(static_cast<size_t>(_lureIndex - 1))->DisplayName;
    _summary->SetText(Count(_drawCount) + " fish drawn " + lure);
}

void ProbabilityTestsView::ShowShares(const std::vector<ProbabilityTestsReceiver::Share>& shares, bool drawn) {
    _rows->DestroyAll();
    for (const ProbabilityTestsReceiver::Share& share : shares) _rows->Add<FishShareRow>()->Show(share, drawn);
}

}  // namespace App::Test
