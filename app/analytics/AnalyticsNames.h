#pragma once

#include <cstdint>

#include "runtime/TypeTable.h"

/// Events and their parameters are sent under the names of these values, so renaming one splits its statistics.
namespace App::Analytics {

enum class AnalyticsEventNames : int32_t {
    StartPlaySession,
    SessionNumber,
    SessionDuration,
    QuestCompleted,
    FishingAttempt
};
enum class AnalyticsParameterNames : int32_t { AttemptSuccess, QuestName };
enum class AnalyticsRetentionDay : uint8_t { D1 = 1, D2, D3, D4, D5, D6, D7 };

void DescribeType(TypeTable<AnalyticsEventNames>& type);
void DescribeType(TypeTable<AnalyticsParameterNames>& type);
void DescribeType(TypeTable<AnalyticsRetentionDay>& type);

}  // namespace App::Analytics
