/*
 * Exposes both settings to the asset data by name; neither is marked as required.
 */
#include "app/bridges/AnalyticsKeyHolder.h"

namespace App::Analytics::Scriptable {

void AnalyticsKeyHolder::Describe(TypeTable<AnalyticsKeyHolder>& type) {
    type.Base<Asset>();
    type.Field("AttributionDevKey", &AnalyticsKeyHolder::AttributionDevKey);
    type.Field("AppId", &AnalyticsKeyHolder::AppId);
}

}  // namespace App::Analytics::Scriptable
