#include "app/developer/ProbabilityTestsReceiver.h"

#include "core/ioc/InjectAttribute.h"
#include "game/scenes/Constant.h"
#include "runtime/EngineLog.h"

namespace App::Test {

void ProbabilityTestsReceiver::Describe(TypeTable<ProbabilityTestsReceiver>& type) {
    using Self = ProbabilityTestsReceiver;
    type.Base<Engine::Component>().Implements<IInjectReceiver>();
    type.Field("hawaiiLures", &Self::_hawaiiLures);
    type.Field("medSeaLures", &Self::_medSeaLures);
    type.Field("locations", &Self::_locations);
    type.Method<&Self::Inject>("Inject").With(Halvor::IOC::Injector::InjectAttribute{});
}

const ProbabilityTestsReceiver::Lures& ProbabilityTestsReceiver::GetLocationLures(
    const std::string& locationName) const {
    return locationName == Data::Game::Constant::Scenes::MediterraneanSea ? _medSeaLures : _hawaiiLures;
}

AsyncHandler ProbabilityTestsReceiver::Inject(std::shared_ptr<Service::PlayerData> player,
                                              std::shared_ptr<Service::FishData> fishData,
                                              std::shared_ptr<Service::LureData> lureData) {
    EngineLog::Info(" ------ ProbabilityTestsReceiver ----- ");
    _fishData = fishData;
    co_await player->Init();

    const std::vector<Task<>> loads{fishData->LoadAll(), lureData->LoadAll()};
    co_await WhenAll(loads);
    co_await fishData->LoadLocationFishes(player->FishingLocationName());
    for (const Location& location : _locations) _locationsByName.Add(location->FileName, location);
}

}  // namespace App::Test
