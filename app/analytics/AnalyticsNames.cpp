/*
 * Ties each enum value to the text that AnalyticsDaemon gets from ToText and sends.
 */
#include "app/analytics/AnalyticsNames.h"

namespace App::Analytics {

void DescribeType(TypeTable<AnalyticsEventNames>& type) {
    using enum AnalyticsEventNames;
    type.Values({{"StartPlaySession", StartPlaySession},
                 {"SessionNumber", SessionNumber},
                 {"SessionDuration", SessionDuration},
                 {"QuestCompleted", QuestCompleted},
                 {"FishingAttempt", FishingAttempt}});
}

void DescribeType(TypeTable<AnalyticsParameterNames>& type) {
    using enum AnalyticsParameterNames;
    type.Values({{"AttemptSuccess", AttemptSuccess}, {"QuestName", QuestName}});
}

void DescribeType(TypeTable<AnalyticsRetentionDay>& type) {
    using enum AnalyticsRetentionDay;
    // The enum counts from 1, so each value is also its number of days: D1 is cast to 1 for
    // CalcDayNRetention.
    type.Values({{"D1", D1}, {"D2", D2}, {"D3", D3}, {"D4", D4}, {"D5", D5}, {"D6", D6}, {"D7", D7}});
}

}  // namespace App::Analytics
