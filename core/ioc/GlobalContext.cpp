#include "core/ioc/GlobalContext.h"

#include <string>

#include "engine/assets/Resources.h"

namespace Halvor::IOC::Injector {

namespace {

Ref<GlobalContext> instance;

}  // namespace

void GlobalContext::Describe(TypeTable<GlobalContext>& type) {
    type.Base<ScriptedContext>();
}

std::shared_ptr<GlobalContext> GlobalContext::Instance() {
    if (!instance) {
        const auto found = Engine::Resources::LoadAll<GlobalContext>(AssetName);
        const std::string file = std::string(AssetName) + ".yaml";
        if (found.empty()) throw Engine::AssetError(file + ": is missing or is no global context");
        if (found.size() > 1) throw Engine::AssetError(file + ": there is more than one global context at this path");
        instance = found.front();
    }
    return instance.Lock();
}

void GlobalContext::ResetInstance() {
    instance = nullptr;
}

void GlobalContext::OnDestroy() {
    ResetInstance();
    ScriptedContext::OnDestroy();
}

}  // namespace Halvor::IOC::Injector
