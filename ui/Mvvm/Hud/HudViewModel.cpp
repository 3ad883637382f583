/*
 * Answers, from the player's record, whether a quest is held and whether the next location is due
 * to be announced.
 */
#include "ui/Mvvm/Hud/HudViewModel.h"

namespace UI::Mvvm::HUD {

bool HudViewModel::HasQuest() const {
    const auto& progress = Player->QuestProgress();
    return !progress.QuestName.empty() && !progress.RequiredFishName.empty();
}

bool HudViewModel::NewLocationIsDiscovered() const {
    const auto& next = *Player->TargetLocation;
    // Experience equal to ExpToUnlock is already enough.
    return next.FileName != "Unknown" && !Player->LocationIsDiscovered(next.FileName) &&
           Player->Experience() >= next.ExpToUnlock;
}

}  // namespace UI::Mvvm::HUD
