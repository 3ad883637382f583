/*
 * Settles which A/B category a player belongs to and picks the installers for a category. Init
 * loads the saved record, has ChooseCategory put the category into it and writes it back.
 * ChooseCategory works on _data, so the load has to come first.
 */
#include "game/abtest/ABTestService.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/Random.h"
#include "runtime/EngineLog.h"

namespace Service::ABTest {
namespace {

using Category = Extension::ABTestCategory;

constexpr const char* DebugPrefix = "ABTestService";

void Report(const std::string& message) {
    EngineLog::Info(fmt::format("[{}] {}", DebugPrefix, message));
}

}  // namespace

ABTestService::ABTestService(std::shared_ptr<Data::Config::IABTestConfig> abTestConfig,
                             std::shared_ptr<Halvor::LocalSave::Serialization::ISerialization> serialization)
    : _abTestConfig(std::move(abTestConfig)), _serialization(std::move(serialization)) {}

Task<> ABTestService::Init() {
    _data = co_await _serialization->DeserializeAsync<Data::Save::ABTestSaveData>(Filename);
    ChooseCategory();
    // Only a failed save is caught, since the category still holds in memory for this run. A
    // failed load or draw leaves Init as an exception.
    try {
        co_await Save();
    } catch (...) {
        EngineLog::Exception(std::current_exception());
    }
}

void ABTestService::ChooseCategory() {
    // A reference into the record, so that what is assigned here is what Save writes.
    Category& category = _data->ABTestCategory;
    if (_abTestConfig->EnableCategoryOverride()) {
        category = _abTestConfig->OverrideCategory();
        Report("EnableCategoryOverride with " + ToText(category));
        return;
    }

    // A stored A or B stays even when it is not among the available ones; other values are dropped
    // and drawn anew.
    if (category != Category::A && category != Category::B) category = Category::None;
    Report("Loaded category " + ToText(category));
    if (category == Category::None) {
        category = GetRandomCategory();
        Report("Acquired new category " + ToText(category));
    }
}

IABTestService::Installers ABTestService::GetInstallersForCategory(Category category) const {
    Installers installers;
    // Keeps the order of the config; a category without installers gives an empty list.
    for (const auto& installer : _abTestConfig->ABTestableInstallers()) {
        if (installer->ABTestCategory() == category) installers.push_back(installer);
    }
    return installers;
}

Category ABTestService::GetRandomCategory() const {
    const std::vector<Category>& available = _abTestConfig->AvailableCategories();
    if (available.empty()) throw OutOfRangeError("The A/B test has no available category.");
    // Relies on Range leaving out its upper bound: for two categories the index has to be 0 or 1.
    return available[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(available.size())))];
}

Task<> ABTestService::Save() {
    co_await _serialization->SerializeAsync(_data, Filename);
    Report("Saved data");
}

}  // namespace Service::ABTest
