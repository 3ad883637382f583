#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/cycle/JoystickData.h"
#include "game/cycle/RodService.h"
#include "game/cycle/RuntimeFishData.h"
#include "game/progress/PlayerData.h"
#include "tests/support/engine/EngineTest.h"

/// The game's own tackle, fish and content, with real save files but no screens: the test plays their part.
class FishingTest : public EngineTest {
protected:
    enum class MiniGame { Regular, Sticky };
    using Turn = Mediator::FishingActionTurn;

    struct Reporter : Object, Service::IProgressReporter {
        void SendFishingAttempt(uint8_t successful) override { Attempts.push_back(successful); }
        void OnQuestCompleted(const std::string& /*questName*/) override {}

        std::vector<int32_t> Attempts;
    };

    /// Sets the stage and wires the services, as a location's scene does.
    void Open(MiniGame miniGame, const std::string& location = "MediterraneanSea",
              const std::string& fishTemplate = "Stages/MediterraneanFish");

    /// Steps until `turn` is next raised, and fails the test if it never is.
    void StepUntilTurn(Turn turn);

    /// Casts, waits for a bite and hooks the fish.
    void HookAFish();

    static Ref<Engine::SceneObject> Instantiate(const std::string& path);

    template <class T>
    static Ref<T> Find() {
        return Engine::World::Current().Find<T>();
    }

    Ref<Engine::SceneObject> tackle;
    Ref<Game::Rod::IkRiggedRod> rod;
    Ref<Game::Fish::FishPool> pool;
    std::shared_ptr<Reporter> reporter = New<Reporter>();
    std::shared_ptr<Mediator::FishingCycleMediator> mediator = New<Mediator::FishingCycleMediator>();
    std::shared_ptr<Data::RuntimeFishData> fish = New<Data::RuntimeFishData>();
    std::shared_ptr<Data::JoystickData> joystick = New<Data::JoystickData>();
    std::shared_ptr<Halvor::LocalSave::Serialization::ISerialization> saves;
    std::shared_ptr<Service::PlayerData> player;
    std::shared_ptr<Service::IFishingAreaSpawner> spawner;

private:
    void LoadProgress(const std::string& location);
    void RigTackle(MiniGame miniGame);

    std::shared_ptr<Service::RodService> _rodService;
};
