/*
 * Finds the one global context among the resources on first use and keeps a handle to it until it
 * is destroyed or `ResetInstance` is called.
 */
#include "core/ioc/GlobalContext.h"

#include <string>

#include "engine/assets/Resources.h"
#include "runtime/Errors.h"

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
        // The file is named, since the game cannot start without it.
        const std::string file = std::string(AssetName) + ".yaml: ";
        if (found.empty()) {
            throw InvalidOperationError(file + "Project doesn't contains any global context in Resources folder");
        }
        if (found.size() > 1) {
            throw InvalidOperationError(
                file + "Project contains multiple global contexts in Resources folder. There should be only one");
        }
        // Set only after both checks, so after a failure the next call searches again.
        instance = found.front();
    }
    return instance.Lock();
}

void GlobalContext::ResetInstance() {
    instance = nullptr;
}

void GlobalContext::OnDestroy() {
    // Makes the next `Instance` call load again instead of using the destroyed object.
    ResetInstance();
    ScriptedContext::OnDestroy();
}

}  // namespace Halvor::IOC::Injector
