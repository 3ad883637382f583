#pragma once

#include "app/boot/EssentialStart.h"

namespace App::Boot {

/// The base of the location and developer scenes' contexts.
class RootSceneContext : public EssentialSceneContext {
public:
    static void Describe(TypeTable<RootSceneContext>& type) { type.Base<EssentialSceneContext>(); }
};

}  // namespace App::Boot
