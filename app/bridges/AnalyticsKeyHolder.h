#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace App::Analytics::Scriptable {

/// The settings of the attribution account. They must never reach a log.
class AnalyticsKeyHolder final : public Engine::Asset {
public:
    static void Describe(TypeTable<AnalyticsKeyHolder>& type);

    std::string AttributionDevKey;
    std::string AppId;
};

}  // namespace App::Analytics::Scriptable
