/*
 * Registers the fields of the progress record with their names, order and required flags for
 * storage, and renders the same fields as text, which `PlayerData::Init` logs after loading.
 */
#include "game/progress/PlayerSaveData.h"

#include <fmt/format.h>

#include "dataformat/DataMember.h"

namespace Data::Save {

void PlayerSaveData::Describe(TypeTable<PlayerSaveData>& type) {
    using Self = PlayerSaveData;
    type.Implements<IBaseDTO>();
    // The field's name is a string of its own, so renaming the C++ member does not change the name
    // registered here.
    type.Field("Experience", &Self::Experience).With(DataMember{.Order = 0, .IsRequired = true});
    type.Field("Money", &Self::Money).With(DataMember{.Order = 1, .IsRequired = true});
    type.Field("PickedLocationName", &Self::PickedLocationName).With(DataMember{.Order = 2, .IsRequired = true});
    type.Field("CompletedQuests", &Self::CompletedQuests).With(DataMember{.Order = 3, .IsRequired = true});
    type.Field("LocationQuestProgress", &Self::LocationQuestProgress).With(DataMember{.Order = 4, .IsRequired = true});
    type.Field("AllLures", &Self::AllLures).With(DataMember{.Order = 5, .IsRequired = true});
    type.Field("CurrentPickedLure", &Self::CurrentPickedLure).With(DataMember{.Order = 6, .IsRequired = true});
    type.Field("DiscoveredLocations", &Self::DiscoveredLocations).With(DataMember{.Order = 7, .IsRequired = true});
    // This field and the next are not marked as required, unlike the eight above. Their defaults
    // in the struct are 0 and false.
    type.Field("SuccessfulFishings", &Self::SuccessfulFishings).With(DataMember{.Order = 8});
    type.Field("WasTutorialEverShown", &Self::WasTutorialEverShown).With(DataMember{.Order = 9});
}

std::string PlayerSaveData::ToString() const {
    // Arguments are matched to placeholders by position, so a new field needs both, at the same
    // place in the sequence.
    return fmt::format(
        "Experience: {}, Money: {}, PickedLocationName: {}, CompletedQuests: {}, LocationQuestProgress: {}, "
        "AllLures: {}, CurrentPickedLure: {}, DiscoveredLocations: {}, SuccessfulFishings: {}, "
        "WasTutorialEverShown: {}",
        Experience, Money, PickedLocationName, ToText(CompletedQuests), ToText(LocationQuestProgress), ToText(AllLures),
        ToText(CurrentPickedLure), ToText(DiscoveredLocations), SuccessfulFishings, ToText(WasTutorialEverShown));
}

}  // namespace Data::Save
