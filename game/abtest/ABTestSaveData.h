/*
 * The saved form of a player's A/B category, which ABTestService loads, settles and writes back.
 */
#pragma once

#include "core/extensions/game/ABTestCategory.h"
#include "core/extensions/types/IBaseDTO.h"
#include "dataformat/DataMember.h"
#include "runtime/TypeTable.h"

namespace Data::Save {

struct ABTestSaveData : Halvor::Types::Interfaces::IBaseDTO {
    static void Describe(TypeTable<ABTestSaveData>& type) {
        type.Implements<IBaseDTO>();
        type.Field("ABTestCategory", &ABTestSaveData::ABTestCategory).With(DataMember{.Order = 0, .IsRequired = true});
    }

    // None stands for not drawn yet; the service replaces it by a draw unless the override is on.
    Extension::ABTestCategory ABTestCategory = Extension::ABTestCategory::None;
};

}  // namespace Data::Save
