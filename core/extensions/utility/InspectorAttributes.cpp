/*
 * Ties an empty required field to its component and scene object, and words the report when asked.
 */
#include "core/extensions/utility/InspectorAttributes.h"

namespace Tamsk::Attributes {

RequiredFieldViolation::RequiredFieldViolation(const MemberInfo& field, Engine::Component& source)
    : FieldInfo(&field), SourceComponent(&source), ErrorSceneObject(&source.GetSceneObject()) {}

std::string RequiredFieldViolation::FullName() const {
    std::string path = ErrorSceneObject->Name;
    // Each ancestor is put in front, so C below B below A gives "A/B/C". The names are read at the
    // call, so later renames show.
    for (const auto* above = ErrorSceneObject->Parent(); above; above = above->Parent())
        path.insert(0, above->Name + "/");
    return path;
}

std::string RequiredFieldViolation::ToString() const {
    return "[RequiredFieldViolation: Field=<b><color=red>" + FieldInfo->Name + "</color></b>, FullName=<b>" +
           FullName() + "</b>]";
}

}  // namespace Tamsk::Attributes
