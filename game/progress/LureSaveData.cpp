/*
 * Lists the saved fields of a lure, with their order, for the data format.
 */
#include "game/progress/LureSaveData.h"

#include "dataformat/DataMember.h"

namespace Data::Save {

void LureSaveData::Describe(TypeTable<LureSaveData>& type) {
    type.Implements<IBaseDTO>();
    type.Field("Name", &LureSaveData::Name).With(DataMember{.Order = 0});
    // Marked as required, unlike `Name`.
    type.Field("Count", &LureSaveData::Count).With(DataMember{.Order = 1, .IsRequired = true});
}

}  // namespace Data::Save
