/*
 * Builds a panel of tabs whose rows edit the shared configuration records directly. Loading sets
 * up the tabs and buttons and then listens for the `RntSettings` key, which opens or closes the
 * panel. Choosing a tab destroys the present rows and adds those of its section, each row writing
 * to its record through a stored callback. The apply button saves through the view model and then
 * closes the panel by the same key.
 */
#include "ui/Mvvm/Config/RuntimeSettingsView.h"

#include "core/extensions/general/EnumExt.h"
#include "core/extensions/utility/StringExtension.h"
#include "ui/Lib/ActionComponent/ActionBoolToggle.h"
#include "ui/Lib/ActionComponent/ActionSlider.h"
#include "ui/Lib/CustomBtn/CaptionBtn.h"

namespace UI::Mvvm::Config::RuntimeDesign {

using ::Data::Config::FishConfig;
using ::Data::Config::PlayerDebugConfig;
using ::Data::Config::RodConfig;
using ::Mediator::RuntimeConfigMediation;

void DescribeType(TypeTable<RuntimeSettingsView::SettingsSection>& type) {
    using enum RuntimeSettingsView::SettingsSection;
    type.Values({{"Fish", Fish}, {"Player", Player}, {"Rod", Rod}});
}

void RuntimeSettingsView::Describe(TypeTable<RuntimeSettingsView>& type) {
    type.Base<BaseView>();
    type.Field("contentContainer", &RuntimeSettingsView::_contentContainer).Required();
    type.Field("applyBtn", &RuntimeSettingsView::_applyBtn).Required();
    type.Field("toggleScreenBtn", &RuntimeSettingsView::_toggleScreenBtn).Required();
    type.Field("pickSystem", &RuntimeSettingsView::_pickSystem).Required();
    type.Field("tabs", &RuntimeSettingsView::_tabs).Required();
    type.Field("itemContainer", &RuntimeSettingsView::_itemContainer).Required();
}

Task<> RuntimeSettingsView::LoadAsync() {
    // The panel is hidden before the first wait, so it does not stand open while the screen loads.
    _contentContainer->SetActive(false);
    co_await BaseView::LoadAsync();
    co_await _itemContainer->Init();
    // The screen can be destroyed during the waits above, and its fields must not be used after
    // that.
    if (IsDestroyed()) co_return;

    SetUpTabs();
    _applyBtn->Clicked.Add(Bind<&RuntimeSettingsView::ApplyStats>(this));
    _toggleScreenBtn->Clicked.Add(Bind<&RuntimeSettingsView::RequestToggle>(this));
    // Picking the first tab marks it and builds its rows while the panel is still closed. It has
    // to follow `SetUpTabs`, because without registered items the call does nothing.
    _pickSystem->ForceItemSelect(0);
    TVModel()->Mediator->Add(RuntimeConfigMediation::RntSettings, Bind<&RuntimeSettingsView::Show>(this));
}

Task<> RuntimeSettingsView::UnloadAsync() {
    if (_toggleScreenBtn) _toggleScreenBtn->Clicked.Clear();
    if (_applyBtn) _applyBtn->Clicked.Clear();
    return BaseView::UnloadAsync();
}

Task<> RuntimeSettingsView::HideAsync(bool forced) {
    if (_contentContainer) _contentContainer->SetActive(false);
    return BaseView::HideAsync(forced);
}

std::string RuntimeSettingsView::GetName(std::string_view memberTitle) {
    return Tamsk::Extensions::StringExtension::CamelCaseToSpace(memberTitle);
}

void RuntimeSettingsView::SetUpTabs() {
    // Nothing is selected here, since `OnTabSelected` is only added below and would miss the
    // event.
    _pickSystem->RegisterAll({_tabs.begin(), _tabs.end()}, nullptr, false);
    // Tabs without a section stay hidden: with five tabs and three sections, the last two are
    // never turned on. With fewer tabs than sections, `at` throws.
    for (const auto& tab : _tabs) tab->GetSceneObject().SetActive(false);
    for (const SettingsSection section : Halvor::Extensions::EnumExt::Elements<SettingsSection>()) {
        Lib::PickSys::PickItem& tab = *_tabs.at(static_cast<size_t>(section));
        tab.OnSelect().Add(Bind<&RuntimeSettingsView::OnTabSelected>(this));
        tab.GetComponent<Lib::CustomBtn::CaptionBtn>()->SetCaption(ToText(section));
        tab.GetSceneObject().SetActive(true);
    }
}

void RuntimeSettingsView::RequestToggle() {
    // The toggle goes through the mediator, so the button and anything else that raises this key
    // reach `Show` the same way.
    TVModel()->Mediator->ExecByKey(RuntimeConfigMediation::RntSettings);
}

AsyncHandler RuntimeSettingsView::Show() {
    const bool opens = !_contentContainer->ActiveSelf();
    _contentContainer->SetActive(opens);
    if (!opens) co_return;
    // Rows are rebuilt at each opening because a save replaces the records, while existing rows
    // still hold the ones they were made with.
    DisplaySection(_currentSection);
    co_await BaseView::ShowAsync(false);
}

AsyncHandler RuntimeSettingsView::ApplyStats() {
    co_await TVModel()->ApplyConfig();
    // If the panel was closed while the save ran, toggling would open it again.
    if (!IsDestroyed() && _contentContainer->ActiveSelf()) RequestToggle();
}

void RuntimeSettingsView::OnTabSelected(uint16_t tabId) {
    // The cast holds because a tab's id is its index in `_tabs`, and `SetUpTabs` adds this
    // listener only to tabs whose index is the value of a section.
    DisplaySection(static_cast<SettingsSection>(tabId));
}

void RuntimeSettingsView::DisplaySection(SettingsSection section) {
    // The old rows go first, as the section functions below only add.
    _itemContainer->DestroyAll();
    _currentSection = section;
    switch (section) {
        case SettingsSection::Fish: return AddFishRows();
        case SettingsSection::Player: return AddPlayerRows();
        case SettingsSection::Rod: return AddRodRows();
    }
}

template <class Record, class Value>
void RuntimeSettingsView::AddSlider(std::string_view name, const std::shared_ptr<Record>& record, Value Record::*member,
                                    float min, float max) {
    // The callback shares ownership of the record, so the record lives at least as long as the row
    // that writes to it. For an integer member, a slider value of 3.7 is stored as 3.
    const auto store = [record, member](float value) { (*record).*member = static_cast<Value>(value); };
    const auto row = _itemContainer->Add<Lib::ActionComponent::ActionSlider>();
    row->Set(GetName(name), static_cast<float>((*record).*member), store, min, max);
}

void RuntimeSettingsView::AddFishRows() {
    const auto fish = TVModel()->FishConfig();
    AddSlider("FishRunMvTime", fish, &FishConfig::FishRunMvTime, 0.1F, 10);
    AddSlider("MinBeforeBitesDelay", fish, &FishConfig::MinBeforeBitesDelay, 1, 10);
    AddSlider("MaxBeforeBitesDelay", fish, &FishConfig::MaxBeforeBitesDelay, 1, 10);
    AddSlider("MinBetweenBitesDelay", fish, &FishConfig::MinBetweenBitesDelay, 1, 10);
    AddSlider("MaxBetweenBitesDelay", fish, &FishConfig::MaxBetweenBitesDelay, 1, 10);
    AddSlider("DirectionPointCount", fish, &FishConfig::DirectionPointCount, 1, 10);
    AddSlider("MinMvToPlayerTime", fish, &FishConfig::MinMvToPlayerTime, 0.1F, 10);
    AddSlider("MaxMvToPlayerTime", fish, &FishConfig::MaxMvToPlayerTime, 0.1F, 10);
}

void RuntimeSettingsView::AddPlayerRows() {
    const auto player = TVModel()->Player();
    // The switch always starts off, and progress must never be deleted while it shows off.
    player->ClearPlayerData = false;
    const auto row = _itemContainer->Add<Lib::ActionComponent::ActionBoolToggle>();
    // Switching this on only sets the flag in the record. It has its effect when the settings are
    // saved.
    row->Set(false, GetName("ClearPlayerData"), [player](bool on) { player->ClearPlayerData = on; });
    AddSlider("AddExpValue", player, &PlayerDebugConfig::AddExpValue, 1, 2000);
    AddSlider("AddMoneyValue", player, &PlayerDebugConfig::AddMoneyValue, 1, 250);
}

void RuntimeSettingsView::AddRodRows() {
    const auto rod = TVModel()->RodConfig();
    AddSlider("IdleSlope", rod, &RodConfig::IdleSlope, 0.1F, 5);
    AddSlider("MinIdleSlopeCycles", rod, &RodConfig::MinIdleSlopeCycles, 1, 10);
    AddSlider("MaxIdleSlopeCycles", rod, &RodConfig::MaxIdleSlopeCycles, 1, 10);
}

}  // namespace UI::Mvvm::Config::RuntimeDesign
