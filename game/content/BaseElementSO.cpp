/*
 * Describes the fields that all elements share and, on loading, ties `FileName` to the asset's own
 * name.
 */
#include "game/content/BaseElementSO.h"

#include "runtime/Errors.h"

namespace Scriptable::Element {

void BaseElementSO::Describe(TypeTable<BaseElementSO>& type) {
    type.Base<Engine::Asset>().Implements<IHashedID>();
    type.Field("hashId", &BaseElementSO::_hashId);
    type.Field("FileName", &BaseElementSO::FileName);
    type.Field("DisplayName", &BaseElementSO::DisplayName).Required();
}

void BaseElementSO::OnLoaded() {
    // Filled in before the comparison, so that only a differing name fails, not one left out.
    if (FileName.empty()) FileName = Name;
    if (!Name.empty() && FileName != Name) throw ArgumentError("FileName must be the name of the file, " + Name + ".");
}

}  // namespace Scriptable::Element
