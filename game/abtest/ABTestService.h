/*
 * Keeps the player's test category in a save record and hands out the installers that belong to a
 * category. The configuration and the serialization come in through the constructor, while the
 * record is made by the service itself. The category getter reads straight from that record, so a
 * change to it shows at once.
 */
#pragma once

#include <memory>

#include "game/abtest/ABTestConfig.h"
#include "game/abtest/ABTestSaveData.h"
#include "game/abtest/IABTestService.h"
#include "storage/localsave/ISerialization.h"

namespace Service::ABTest {

class ABTestService : public Object, public IABTestService {
public:
    static constexpr const char* Filename = "ABTestService";

    ABTestService(std::shared_ptr<Data::Config::IABTestConfig> abTestConfig,
                  std::shared_ptr<Halvor::LocalSave::Serialization::ISerialization> serialization);

    static void Describe(TypeTable<ABTestService>& type) { type.Implements<IABTestService>(); }

    Extension::ABTestCategory ABTestCategory() const override { return _data->ABTestCategory; }
    Task<> Init() override;
    Installers GetInstallersForCategory(Extension::ABTestCategory category) const override;

    /// Fails with `OutOfRangeError` when none is available.
    Extension::ABTestCategory GetRandomCategory() const;

    Task<> Save();

private:
    void ChooseCategory();

    std::shared_ptr<Data::Config::IABTestConfig> _abTestConfig;
    std::shared_ptr<Halvor::LocalSave::Serialization::ISerialization> _serialization;
    // Created together with the service, so `ABTestCategory` has a record to read even before
    // `Init` has run.
    std::shared_ptr<Data::Save::ABTestSaveData> _data = New<Data::Save::ABTestSaveData>();
};

}  // namespace Service::ABTest
