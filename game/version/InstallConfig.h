#pragma once

#include <cstdint>

#include "core/extensions/types/IBaseDTO.h"
#include "dataformat/DataMember.h"
#include "runtime/TypeTable.h"

namespace Data::Config {

/// Remembers which version of the game last ran on this device.
struct InstallConfig : Halvor::Types::Interfaces::IBaseDTO {
    static constexpr const char* Filename = "InstallConfig";

    static void Describe(TypeTable<InstallConfig>& type) {
        type.Implements<IBaseDTO>();
        type.Field("PlayerBuildHash", &InstallConfig::PlayerBuildHash).With(DataMember{.Order = 0});
    }

    bool IsSameVersion(int32_t buildNum) const { return buildNum == PlayerBuildHash; }

    int32_t PlayerBuildHash = 0;
};

}  // namespace Data::Config
