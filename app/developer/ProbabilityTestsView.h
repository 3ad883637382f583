#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/developer/ProbabilityTestsReceiver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "ui/Lib/Containers/ItemContainer.h"

namespace App::Test {

/// One fish of the probability bench: its picture and name, its drawn share and the formula's.
class FishShareRow : public Engine::Component {
public:
    static void Describe(TypeTable<FishShareRow>& type);

    /// Without draws the drawn share shows as a dash.
    void Show(const ProbabilityTestsReceiver::Share& share, bool drawn);

    const std::string& DrawnText() const { return _drawn->Text(); }
    const std::string& FormulaText() const { return _formula->Text(); }

private:
    Ref<Engine::Image> _icon;
    Ref<Engine::TextLabel> _name;
    Ref<Engine::TextLabel> _drawn;
    Ref<Engine::TextLabel> _formula;
};

/// Lets the developer pick a location and a lure, draw a batch of fish, and set each fish's drawn share beside the
/// share that the catch formula gives for the same table.
class ProbabilityTestsView : public Engine::Component {
public:
    static void Describe(TypeTable<ProbabilityTestsView>& type);

    /// As a press of the draw button.
    void Draw();

protected:
    void OnUpdate() override;

private:
    void Setup();
    AsyncHandler OnLocationPicked(int index);
    void OnLurePicked(int index);
    void ShowShares(const std::vector<ProbabilityTestsReceiver::Share>& shares, bool drawn);
    void ShowFormula();

    Ref<ProbabilityTestsReceiver> _receiver;
    Ref<Engine::Dropdown> _locationPicker;
    Ref<Engine::Dropdown> _lurePicker;
    Ref<Engine::Button> _drawButton;
    Ref<UI::Lib::Containers::ItemContainer> _rows;
    Ref<Engine::TextLabel> _summary;
    int _drawCount = 1000;

    bool _set = false;
    std::vector<std::string> _locationNames;
    ProbabilityTestsReceiver::Lures _lures;
    int _lureIndex = 0;
};

}  // namespace App::Test
