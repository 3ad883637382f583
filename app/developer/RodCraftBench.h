#pragma once

#include <memory>
#include <string>

#include "app/boot/CastServices.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/TextLabel.h"
#include "game/mediators/FishingCycleMediator.h"
#include "game/progress/PlayerData.h"
#include "runtime/Task.h"

namespace App::Test {

/// Plays casts on the rod alone, from taps on its object's rectangle. A tap casts; a tap during a bite hooks the fish;
/// during the fish's run a tap on the right half of the screen reels it in and one on the left lets it go; a tap after
/// the landing puts the fish back. It speaks to the services through the cycle mediator, as the game's screens do, so
/// that the rig and the line behave as in the game.
class RodCraftBench : public Engine::Component,
                      public virtual Engine::IPointerDownHandler,
                      public virtual Engine::IPointerUpHandler {
public:
    /// Where the cast stands, as the taps see it.
    enum class Stage { Starting, Ready, Casting, Waiting, Biting, Running, Landing, Landed };

    static void Describe(TypeTable<RodCraftBench>& type);

    Stage CurrentStage() const { return _stage; }

    /// Taking the press is what brings the release here.
    void OnPointerDown(const Engine::PointerEvent&) override {}
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void Inject(Boot::CastServices services);
    Task<> Prepare(Boot::CastServices services);
    AsyncHandler Cast();
    void Raise(Mediator::FishingActionTurn key, Stage next);
    void SetStage(Stage stage);

    Ref<Engine::TextLabel> _hint;
    std::string _location;

    std::shared_ptr<Service::PlayerData> _player;
    std::shared_ptr<Mediator::FishingCycleMediator> _cycleMediator;
    Stage _stage = Stage::Starting;
};

}  // namespace App::Test
