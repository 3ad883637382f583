/*
 * Describes the saved session history to the serializer, and works out from its install time
 * whether today is a given retention day.
 */
#include "app/analytics/PlaySessionInfo.h"

#include "core/extensions/game/TimeUtil.h"
#include "dataformat/DataMember.h"

namespace App::Analytics::Data {

using Halvor::ByteParser::DataMember;

void PlaySessionInfo::Describe(TypeTable<PlaySessionInfo>& type) {
    type.Implements<IBaseDTO>();
    type.Field("InstallTimeStamp", &PlaySessionInfo::InstallTimeStamp).With(DataMember{.Order = 0, .IsRequired = true});
    type.Field("SessionNumber", &PlaySessionInfo::SessionNumber).With(DataMember{.Order = 1, .IsRequired = true});
    type.Field("PlaySessions", &PlaySessionInfo::PlaySessions).With(DataMember{.Order = 2, .IsRequired = true});
}

bool PlaySessionInfo::CalcDayNRetention(uint8_t day) const {
    // Unsigned, so that a clock set before the install counts as a very long time.
    const uint32_t elapsed = Extension::TimeUtil::GetUnixTime() - InstallTimeStamp;
    // The division drops the part of a day: 30 hours after the install gives 1, so only a `day` of
    // 1 matches, while 20 hours gives 0.
    return elapsed / Extension::TimeUtil::DayInSec == day;
}

}  // namespace App::Analytics::Data
