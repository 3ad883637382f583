#pragma once

#include <memory>
#include <string_view>

#include "core/ioc/ScriptedContext.h"

namespace Halvor::IOC::Injector {

/// The root of every chain of containers.
class GlobalContext : public ScriptedContext {
public:
    static constexpr std::string_view AssetName = "ProjectContext";

    static void Describe(TypeTable<GlobalContext>& type);

    /// Fails with an `AssetError` that names the file unless there is exactly one at the path `AssetName`.
    static std::shared_ptr<GlobalContext> Instance();

    /// Forgets the instance, as the end of a run does.
    static void ResetInstance();

protected:
    void OnDestroy() override;
};

}  // namespace Halvor::IOC::Injector
