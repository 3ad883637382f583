#pragma once

#include "core/extensions/game/ABTestCategory.h"
#include "core/ioc/ContextBuilder.h"
#include "engine/assets/Asset.h"

namespace Extension::Installers {

class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void Install(Halvor::IOC::ContextBuilder& contextBuilder) = 0;
};

/// An asset that binds one category's variant of a screen or a configuration into a scene's container.
class ABTestableSOInstaller : public Engine::Asset, public IInstaller, public IABTestable {
public:
    static void Describe(TypeTable<ABTestableSOInstaller>& type) {
        type.Base<Engine::Asset>().Implements<IInstaller, IABTestable>();
        type.Field("ABTestCategory", &ABTestableSOInstaller::_category);
    }

    Extension::ABTestCategory ABTestCategory() const final { return _category; }
    void SetABTestCategory(Extension::ABTestCategory category) { _category = category; }

private:
    Extension::ABTestCategory _category = Extension::ABTestCategory::None;
};

}  // namespace Extension::Installers
