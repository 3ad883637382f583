/*
 * Loads one template for sliders and one for toggles, one after the other, and then picks by the
 * class name of the row that is added. `Init` empties the cache first, so it can be run again.
 */
#include "ui/Lib/Containers/SettingItemsContainer.h"

#include "ui/Lib/ActionComponent/ActionBoolToggle.h"
#include "ui/Lib/ActionComponent/ActionSlider.h"

namespace UI::Lib::Containers {

void SettingItemsContainer::Describe(TypeTable<SettingItemsContainer>& type) {
    type.Base<ItemContainer>();
}

Task<> SettingItemsContainer::Init() {
    _templateCache.Clear();
    co_await CacheTemplate(TypeOf<ActionComponent::ActionSlider>().Name);
    co_await CacheTemplate(TypeOf<ActionComponent::ActionBoolToggle>().Name);
}

Task<> SettingItemsContainer::CacheTemplate(std::string key) {
    const auto loading = Extension::ResRefHolderExtensions::LoadAssetAsync<Engine::Template>(this, key);
    const std::shared_ptr<Engine::Template> loaded = co_await loading;
    if (!loaded) throw Engine::AssetError("The row template " + key + " could not be loaded.");
    // Stored under the asset's own name, not under `key`. `TemplateFor` looks it up by class name,
    // so the template itself has to bear that name.
    _templateCache.Add(loaded->Name, loaded);
}

const Engine::Template& SettingItemsContainer::TemplateFor(const TypeInfo& type) const {
    return *_templateCache.At(type.Name);
}

}  // namespace UI::Lib::Containers
