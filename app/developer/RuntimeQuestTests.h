#pragma once

#include <memory>
#include <utility>

#include "core/extensions/game/IInjectReceiver.h"
#include "core/ioc/InjectAttribute.h"
#include "engine/scene/Component.h"
#include "game/progress/PlayerData.h"

namespace App::Test {

/// Holds the player's progress, so that quests can be tried apart from the game.
class RuntimeQuestTests : public Engine::Component, public Extension::IInjectReceiver {
public:
    static void Describe(TypeTable<RuntimeQuestTests>& type) {
        type.Base<Engine::Component>().Implements<IInjectReceiver>();
        type.Method<&RuntimeQuestTests::Inject>("Inject").With(Halvor::IOC::Injector::InjectAttribute{});
    }

    /// Null until the scene has started.
    const std::shared_ptr<Service::PlayerData>& Player() const { return _player; }

private:
    void Inject(std::shared_ptr<Service::PlayerData> player) { _player = std::move(player); }

    std::shared_ptr<Service::PlayerData> _player;
};

}  // namespace App::Test
