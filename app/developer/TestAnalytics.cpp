/*
 * Counts the whole days between an install time set on the component and now, and logs whether
 * they match the day asked for. Both buttons run the same calculation, for day 1 and day 2.
 */
#include "app/developer/TestAnalytics.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/extensions/game/TimeUtil.h"
#include "core/extensions/utility/InspectorAttributes.h"
#include "runtime/EngineLog.h"

namespace App::Test {

void TestAnalytics::Describe(TypeTable<TestAnalytics>& type) {
    using Tamsk::Attributes::EditorButtonAttribute;
    type.Base<Engine::Component>();
    type.Field("installTime", &TestAnalytics::InstallTime);
    type.Method<&TestAnalytics::TestD1>("TestD1").With(EditorButtonAttribute{});
    type.Method<&TestAnalytics::TestD2>("TestD2").With(EditorButtonAttribute{});
}

bool TestAnalytics::CalcDayNRetention(uint32_t day) const {
    namespace TimeUtil = Extension::TimeUtil;
    const uint32_t now = TimeUtil::GetUnixTime();
    // `min` keeps an install time in the future from wrapping the unsigned subtraction; it gives
    // day 0. The division drops a part day: 47 hours make day 1, 48 hours day 2.
    const uint32_t wholeDays = (now - std::min(InstallTime, now)) / TimeUtil::DayInSec;

    EngineLog::Info(fmt::format("req. days: {0}", day));
    EngineLog::Info("debug install date: " + TimeUtil::ToDisplayDate(InstallTime));
    EngineLog::Info("debug visit date: " + TimeUtil::ToDisplayDate(now));
    EngineLog::Info(fmt::format("debug visit date: {0}", wholeDays));
    if (wholeDays == day) EngineLog::Info(fmt::format("D{0} is valid.", day));
    return true;
}

}  // namespace App::Test
