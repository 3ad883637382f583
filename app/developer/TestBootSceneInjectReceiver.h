#pragma once

#include "engine/scene/Component.h"
#include "runtime/Task.h"

namespace App::Test {

/// Shows the location picker. A pick leads into the game, and closing the picker brings it back.
class TestBootSceneInjectReceiver : public Engine::Component {
public:
    static void Describe(TypeTable<TestBootSceneInjectReceiver>& type);

private:
    struct Services;

    void Inject(Services services);
    Task<> Run(Services services);
};

}  // namespace App::Test
