#pragma once

#include "app/developer/RuntimeQuestTests.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace App::Test {

/// Shows the player's quest progress at the picked location, as the quest tests change it.
class QuestProgressBoard : public Engine::Component {
public:
    static void Describe(TypeTable<QuestProgressBoard>& type);

protected:
    void OnUpdate() override;

private:
    Ref<RuntimeQuestTests> _quests;
    Ref<Engine::TextLabel> _text;
    Ref<Engine::Image> _fish;
};

}  // namespace App::Test
