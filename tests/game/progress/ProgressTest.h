#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/catalogue/FishData.h"
#include "game/mediators/FishingCycleMediator.h"
#include "game/progress/PlayerData.h"
#include "storage/localsave/ISerialization.h"
#include "tests/support/engine/EngineTest.h"

/// Save files in memory. Like the real ones they take a frame, and they can be made to fail.
class MemorySaves : public Halvor::LocalSave::Serialization::ISerialization {
public:
    void RemoveFile(const std::string& filename) override { Stored.erase(filename); }
    bool IsUnreadable(const std::string& /*filename*/) override { return false; }

    std::map<std::string, Files::Bytes> Stored;
    int SavesBeforeFailure = -1;  ///< Negative for never.

private:
    Task<> SaveAsync(Files::Bytes record, std::string filename) override;
    Task<> LoadAsync(std::string filename, Decoder decode) override;
};

/// The data services of one scene, over the game's content.
class ProgressTest : public EngineTest {
protected:
    using SaveData = Data::Save::PlayerSaveData;

    struct Reports : Object, Service::IProgressReporter {
        void SendFishingAttempt(uint8_t successful) override { Lines.push_back(ToText(successful)); }
        void OnQuestCompleted(const std::string& questName) override { Lines.push_back(questName); }

        std::vector<std::string> Lines;
    };

    ProgressTest();

    /// Makes the services anew over the same saves, as the next start of the game does.
    void Relaunch();

    /// The same, after replacing the player's save.
    void RelaunchWith(const SaveData& save);

    /// Lands a fish of that species. Gives what `OnCatchResult` was raised with.
    std::vector<bool> Land(const std::string& fishName);

    uint8_t PickedPieces() const { return player->GetAppliedLures().first.Count; }

    std::shared_ptr<MemorySaves> saves = std::make_shared<MemorySaves>();
    std::shared_ptr<Reports> reports = New<Reports>();
    std::shared_ptr<Mediator::FishingCycleMediator> cycle;
    std::shared_ptr<Service::LocationData> locations;
    std::shared_ptr<Service::LureData> lures;
    std::shared_ptr<Service::FishData> fishes;
    std::shared_ptr<Service::PlayerData> player;
};
