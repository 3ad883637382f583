#pragma once

#include <cstdint>
#include <tuple>

#include "core/extensions/types/IBaseDTO.h"
#include "runtime/Dictionary.h"
#include "runtime/TypeTable.h"

namespace App::Analytics::Data {

/// The start and the stop of a session in Unix seconds. The stop is 0 while it is open.
using SessionSpan = std::tuple<uint32_t, uint32_t>;

/// The saved history of play sessions.
struct PlaySessionInfo final : Halvor::Types::Interfaces::IBaseDTO {
    static void Describe(TypeTable<PlaySessionInfo>& type);

    /// Whether exactly `day` whole days have passed since the install.
    bool CalcDayNRetention(uint8_t day) const;

    uint32_t InstallTimeStamp = 0;  ///< The start of the first session.
    uint32_t SessionNumber = 0;     ///< How many have been opened.

    /// Two entries a session: one under its number, made when it opens, and one under its start, made when it closes.
    Dictionary<uint32_t, SessionSpan> PlaySessions;
};

}  // namespace App::Analytics::Data
