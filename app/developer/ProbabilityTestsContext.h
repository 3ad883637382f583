/*
 * A root context for a scene that needs only what `InstallData` registers; it describes no fields
 * beyond its base's.
 */
#pragma once

#include "app/boot/RootSceneContext.h"
#include "app/boot/SceneContextExt.h"

namespace App::Test {

class ProbabilityTestsContext : public Boot::RootSceneContext {
public:
    static void Describe(TypeTable<ProbabilityTestsContext>& type) { type.Base<RootSceneContext>(); }

protected:
    void Install(Halvor::IOC::ContextBuilder& builder) override { Boot::SceneContextExt::InstallData(builder); }
};

}  // namespace App::Test
