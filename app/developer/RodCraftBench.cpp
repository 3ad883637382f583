/*
 * Drives a cast as a small state machine, in which `_stage` decides what a tap means and which
 * hint shows. `Prepare` readies the services, subscribes to the cycle mediator and only then
 * leaves `Starting`, so earlier taps do nothing. Taps move the stage through `Cast` and `Raise`,
 * while the mediator's steps move it through the handlers that `Prepare` adds.
 */
#include "app/developer/RodCraftBench.h"

#include <utility>

#include "app/boot/EssentialStart.h"
#include "app/boot/RecordInjection.h"
#include "engine/scene/Screen.h"
#include "game/catalogue/FishData.h"
#include "game/cycle/FishService.h"
#include "game/cycle/RodService.h"
#include "game/settings/RuntimeConfigService.h"
#include "game/surface/IFishingAreaSpawner.h"

namespace App::Test {

using Mediator::FishingActionTurn;

void RodCraftBench::Describe(TypeTable<RodCraftBench>& type) {
    type.Base<Engine::Component>();
    type.Field("hint", &RodCraftBench::_hint).Required();
    type.Field("location", &RodCraftBench::_location).Required();
    Boot::InjectRecords<&RodCraftBench::Inject, Boot::CastServices>(type, "Inject");
}

void RodCraftBench::Inject(Boot::CastServices services) {
    // `Prepare` runs on after this returns, so its failure is handed to `EndRunIfFails` rather
    // than thrown to the injector.
    Boot::EndRunIfFails(Prepare(std::move(services)), this);
}

Task<> RodCraftBench::Prepare(Boot::CastServices services) {
    // Whatever location the save has picked: the scene's pool holds the models of this one's fish only.
    const Task<> preparing = Boot::PrepareCasts(services, _location);
    co_await preparing;

    _player = services.Player;
    _cycleMediator = services.CycleMediator;
    // The handler moves on only from the stage it expects. A `FishStopBites` that comes after the
    // hook-up finds `Running` and is ignored, so it cannot throw the bench back to `Waiting`.
    const auto after = [this](Stage expected, Stage next) {
        return Bind(this, [this, expected, next] {
            if (_stage == expected) SetStage(next);
        });
    };
    _cycleMediator->Add(FishingActionTurn::Cast, after(Stage::Casting, Stage::Waiting));
    _cycleMediator->Add(FishingActionTurn::FishStartBites, after(Stage::Waiting, Stage::Biting));
    _cycleMediator->Add(FishingActionTurn::FishStopBites, after(Stage::Biting, Stage::Waiting));
    _cycleMediator->Add(FishingActionTurn::ShowCatchResult, after(Stage::Landing, Stage::Landed));
    SetStage(Stage::Ready);
}

void RodCraftBench::OnPointerUp(const Engine::PointerEvent& event) {
    switch (_stage) {
        case Stage::Ready: Cast(); break;
        case Stage::Biting: Raise(FishingActionTurn::HookUp, Stage::Running); break;
        case Stage::Running:
            // On a screen 1080 wide, an x of 540 or more counts as the right half.
            if (event.Position.x >= Engine::Screen::Size().x / 2) {
                Raise(FishingActionTurn::Catch, Stage::Landing);
            } else {
                // The rod still pulls in the empty line, and holds back the next cast until it has.
                Raise(FishingActionTurn::Release, Stage::Ready);
            }
            break;
        case Stage::Landed: Raise(FishingActionTurn::ClaimCatchResult, Stage::Ready); break;
        // The rod is busy: the game takes no tap here either.
        case Stage::Starting:
        case Stage::Casting:
        case Stage::Waiting:
        case Stage::Landing: break;
    }
}

AsyncHandler RodCraftBench::Cast() {
    // Leaving `Ready` before the wait keeps a second tap from starting another cast, and lets the
    // mediator's `Cast` step find the stage it expects.
    SetStage(Stage::Casting);
    try {
        co_await _player->RegisterCast();
    } catch (...) {
        // The line never left the rod, so no step of the cycle will come.
        if (!IsDestroyed()) SetStage(Stage::Ready);
        // Passed on after the reset, so the failure is not swallowed here.
        throw;
    }
}

void RodCraftBench::Raise(FishingActionTurn key, Stage next) {
    // The stage changes before the mediator runs its handlers. If `Catch` led to `ShowCatchResult`
    // within the call, that handler would need to find `Landing`, and setting the stage afterwards
    // would overwrite its `Landed`.
    SetStage(next);
    _cycleMediator->ExecByKey(key);
}

void RodCraftBench::SetStage(Stage stage) {
    _stage = stage;
    // Stages in which a tap does nothing, other than `Waiting`, keep this empty text, which clears
    // the previous hint.
    const char* hint = "";
    switch (stage) {
        case Stage::Ready: hint = "Tap to cast"; break;
        case Stage::Waiting: hint = "Wait for a bite"; break;
        case Stage::Biting: hint = "A bite! Tap to hook it"; break;
        case Stage::Running: hint = "Tap right to reel in, left to let go"; break;
        case Stage::Landed: hint = "Tap to put the fish back"; break;
        case Stage::Starting:
        case Stage::Casting:
        case Stage::Landing: break;
    }
    _hint->SetText(hint);
}

}  // namespace App::Test
