#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/developer/EditorButtonPanel.h"
#include "core/extensions/game/IInjectReceiver.h"
#include "engine/scene/Component.h"
#include "game/catalogue/FishData.h"
#include "game/progress/PlayerData.h"

namespace App::Test {

/// Draws fish under lures of the developer's choice, apart from the rest of the game.
class ProbabilityTestsReceiver : public Engine::Component,
                                 public Extension::IInjectReceiver,
                                 public IEditorButtonArguments {
public:
    using Location = std::shared_ptr<Scriptable::Element::FishingLocationSO>;
    using Lures = std::vector<std::shared_ptr<Scriptable::Element::LureSO>>;
    using Fish = std::shared_ptr<Scriptable::Element::FishSO>;

    /// One fish of the catch table: how often it was drawn, and how often the catch formula says it should be.
    struct Share {
        Fish Species;
        double Drawn = 0;
        double Formula = 0;
    };

    static void Describe(TypeTable<ProbabilityTestsReceiver>& type);

    /// Whether the catalogues and the catch table have loaded.
    bool IsReady() const { return _ready; }

    /// Fails with `KeyNotFoundError` for a location that the component does not list, or before it has loaded.
    /// Logs its fishes, for a press of its button.
    const Location& GetTestLocation(const std::string& name) const;
    const Lures& GetLocationLures(const std::string& locationName) const;
    const std::vector<Location>& Locations() const { return _locations; }

    /// These work on the catch table of the picked location. Each logs what came of it.
    void SetLure(const std::string& lureName);
    Fish CatchFish();

    /// The location and lure that the scene's pickers chose, which the buttons pass; an empty lure is none.
    const std::string& PickedLocation() const { return _pickedLocation; }
    const std::string& PickedLure() const { return _pickedLure; }

    /// Builds the location's catch table, without a lure.
    Task<> PickLocation(std::string name);
    void PickLure(std::string lureName);

    /// Draws `count` fish under the picked lure, in the order of the catch table.
    std::vector<Share> DrawShares(int count);

    /// The share of each entry of the table that the walk takes: its own roll's chance, times the chance that every
    /// roll before it failed, over the sum of those for all entries.
    static std::vector<double> FormulaShares(const Service::FishData::CatchTable& table);

    AnyValue EditorButtonArgument(const MethodInfo& method, const TypeInfo& parameterType) const override;

private:
    AsyncHandler Inject(std::shared_ptr<Service::PlayerData> player, std::shared_ptr<Service::FishData> fishData,
                        std::shared_ptr<Service::LureData> lureData);

    Lures _hawaiiLures;
    Lures _medSeaLures;
    std::vector<Location> _locations;

    std::shared_ptr<Service::FishData> _fishData;
    Dictionary<std::string, Location> _locationsByName;
    std::string _pickedLocation;
    std::string _pickedLure;
    bool _ready = false;
};

}  // namespace App::Test
