#pragma once

#include <memory>
#include <string>

#include "ui/Lib/Containers/ItemContainer.h"

namespace UI::Lib::Containers {

/// A list of slider and toggle rows, each made from the addressable template that is named after its class.
class SettingItemsContainer : public ItemContainer {
public:
    static void Describe(TypeTable<SettingItemsContainer>& type);

    /// Loads the row templates, and fails if one is missing. Until it has ended, `Add` fails with `KeyNotFoundError`.
    Task<> Init();

protected:
    const Engine::Template& TemplateFor(const TypeInfo& type) const override;

private:
    Task<> CacheTemplate(std::string key);

    Dictionary<std::string, std::shared_ptr<Engine::Template>> _templateCache;
};

}  // namespace UI::Lib::Containers
