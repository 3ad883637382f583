#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/extensions/types/IBaseDTO.h"
#include "runtime/TypeTable.h"

namespace Data::Save {

/// The pieces that the player has of one lure.
struct LureSaveData : Halvor::Types::Interfaces::IBaseDTO {
    LureSaveData() = default;
    LureSaveData(std::string name, uint8_t count) : Name(std::move(name)), Count(count) {}

    static void Describe(TypeTable<LureSaveData>& type);

    /// Uses up a piece, if there is one, and gives the number left.
    uint8_t UseLure() { return Count == 0 ? 0 : --Count; }

    bool IsEmpty() const { return !Name || Name->empty() || Count == 0; }

    std::optional<std::string> Name;
    uint8_t Count = 0;
};

}  // namespace Data::Save
