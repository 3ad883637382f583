#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/mvvm/BaseFactory.h"
#include "core/mvvm/BaseView.h"
#include "engine/ui/Button.h"
#include "ui/Lib/Containers/SettingItemsContainer.h"
#include "ui/Lib/PickSys/PickItem.h"
#include "ui/Lib/PickSys/PickSystem.h"
#include "ui/Mvvm/Config/RuntimeSettingsViewModel.h"

namespace UI::Mvvm::Config::RuntimeDesign {

/// The designers' tuning screen: a button that opens a panel of settings. An edit takes effect at once, and is
/// saved by the apply button.
class RuntimeSettingsView : public Halvor::MvvM::View::BaseView<RuntimeSettingsViewModel> {
public:
    using Factory = Halvor::MvvM::Factory::FactoryOf<RuntimeSettingsView>;

    /// In the order of the tabs.
    enum class SettingsSection : uint8_t { Fish, Player, Rod };

    static void Describe(TypeTable<RuntimeSettingsView>& type);

    Task<> LoadAsync() override;
    Task<> UnloadAsync() override;
    Task<> HideAsync(bool forced = false) override;

private:
    /// The caption of the row that edits the member of that name.
    static std::string GetName(std::string_view memberTitle);

    void SetUpTabs();
    void RequestToggle();

    /// Opens the panel, or closes it when it is open.
    AsyncHandler Show();
    AsyncHandler ApplyStats();

    void OnTabSelected(uint16_t tabId);
    void DisplaySection(SettingsSection section);
    void AddFishRows();
    void AddPlayerRows();
    void AddRodRows();

    /// A slider that writes into the member of that name, cutting off the fraction for a whole number.
    template <class Record, class Value>
    void AddSlider(std::string_view name, const std::shared_ptr<Record>& record, Value Record::*member, float min,
                   float max);

    Ref<Engine::SceneObject> _contentContainer;
    Ref<Engine::Button> _applyBtn;
    Ref<Engine::Button> _toggleScreenBtn;
    Ref<Lib::PickSys::PickSystem> _pickSystem;
    std::vector<Ref<Lib::PickSys::PickItem>> _tabs;
    Ref<Lib::Containers::SettingItemsContainer> _itemContainer;
    SettingsSection _currentSection = SettingsSection::Fish;
};

void DescribeType(TypeTable<RuntimeSettingsView::SettingsSection>& type);

}  // namespace UI::Mvvm::Config::RuntimeDesign
