#pragma once

#include <memory>
#include <string>

#include "core/extensions/game/IInjectReceiver.h"
#include "engine/scene/Component.h"
#include "game/progress/PlayerData.h"

namespace App::Test {

/// Holds the player's progress, so that quests can be tried apart from the game. Its operations take the quest of
/// the picked location through the steps that the game's screens take it through.
class RuntimeQuestTests : public Engine::Component, public Extension::IInjectReceiver {
public:
    static void Describe(TypeTable<RuntimeQuestTests>& type);

    /// Null until the player's progress has loaded.
    std::shared_ptr<Service::PlayerData> Player() const { return _ready ? _player : nullptr; }

    /// Whether the resolved quest is the one accepted, so that the operations on it may run.
    bool IsQuestAccepted() const;

    /// Resolves the quest that follows the one last accepted here.
    AsyncHandler GetNextQuest();
    /// Accepts the resolved quest, resolving one first when there is none.
    AsyncHandler AcceptQuest();
    /// Books a catch of the accepted quest's fish towards it.
    AsyncHandler CatchQuestFish();
    /// Pays the accepted quest's reward, whether or not enough fish were caught, as the game's popup would.
    AsyncHandler CompleteQuest();

private:
    AsyncHandler Inject(std::shared_ptr<Service::PlayerData> player);

    /// Logs a warning and gives false when the operations cannot run yet.
    bool HasQuest() const;

    std::shared_ptr<Service::PlayerData> _player;
    bool _ready = false;
};

}  // namespace App::Test
