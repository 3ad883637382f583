/*
 * Rebuilds the whole text from the player's current state at every update, so it needs no notice
 * of changes. The player comes from the quest tests, and until they have one the board only hides
 * the fish picture. The quest then decides between three forms of the text: accepted with its
 * progress, offered but not accepted, or none.
 */
#include "app/developer/QuestProgressBoard.h"

#include <fmt/format.h>

#include "core/extensions/utility/StringExtension.h"
#include "game/content/OneTypeFishQuestSO.h"

namespace App::Test {

void QuestProgressBoard::Describe(TypeTable<QuestProgressBoard>& type) {
    type.Base<Engine::Component>();
    type.Field("quests", &QuestProgressBoard::_quests).Required();
    type.Field("text", &QuestProgressBoard::_text).Required();
    type.Field("fish", &QuestProgressBoard::_fish).Required();
}

void QuestProgressBoard::OnUpdate() {
    const std::shared_ptr<Service::PlayerData> player = _quests->Player();
    // Returning here leaves the text as it was, since everything below reads the player.
    if (!player) {
        _fish->SetEnabled(false);
        return;
    }

    const Data::Save::QuestProgressSaveData& progress = player->QuestProgress();
    const Service::PlayerData::Quest& quest = player->CurrQuest;
    std::string text = "<b>Location</b>  " +
                       Tamsk::Extensions::StringExtension::CamelCaseToSpace(player->FishingLocationName()) + "\n";
    // This branch reads `quest` without a null check, so it relies on an accepted quest being the
    // player's current one.
    if (_quests->IsQuestAccepted()) {
        text += "<b>Quest</b>  " + quest->DisplayName + "\n";
        text += fmt::format("<b>Caught</b>  {0} / {1} {2}\n", progress.CatchProgress, progress.CatchRequirement,
                            quest->RequiredFish->DisplayName);
    } else if (quest) {
        text += "<b>Quest</b>  " + quest->DisplayName + ", not accepted\n<b>Caught</b>  -\n";
    } else {
        text += "<b>Quest</b>  none yet\n<b>Caught</b>  -\n";
    }
    text += fmt::format("<b>Money</b>  {0}    <b>Experience</b>  {1}", player->Money(), player->Experience());
    _text->SetText(std::move(text));

    // The sprite is cleared along with the quest, so no earlier fish remains behind the disabled
    // image.
    _fish->SetSprite(quest ? quest->RequiredFish->FishSprite : nullptr);
    _fish->SetEnabled(quest != nullptr);
}

}  // namespace App::Test
