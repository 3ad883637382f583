#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// Marks for the member tables: `type.Field("icon", &Card::_icon).With(RequiredFieldAttribute{})`. The asset loader
/// enforces the required and range marks; the others only inform tools.
namespace Tamsk::Attributes {

struct EditorButtonAttribute {};
struct ScriptableEditorButtonAttribute {};
struct ReadOnlyInInspectorAttribute {};

enum class FieldHelpMessageType { None, Info, Warning, Error };

struct FieldHelpAttribute {
    std::string Msg;
    FieldHelpMessageType MsgType = FieldHelpMessageType::None;
};

struct MinMaxSliderAttribute {
    float Min;
    float Max;

    template <class Value>
    void Attach(AttributeList& attributes) const {
        attributes.Add(RangeMark{Min, Max});
    }
};

struct RequiredFieldAttribute {
    /// Lets a template leave the field for whoever uses it to set, so the loader cannot insist on it.
    bool IgnoreTemplate = false;

    template <class Value>
    void Attach(AttributeList& attributes) const {
        if (!IgnoreTemplate) attributes.Add(RequiredMark{});
    }
};

namespace Inspector {

struct PreviewSpriteAttribute {
    int32_t AdditionalInspectorHeight = 0;
};

}  // namespace Inspector

/// The report of a required field that was left empty.
struct RequiredFieldViolation {
    RequiredFieldViolation(const MemberInfo& field, Engine::Component& source);

    /// The names from the top of the scene down to the object, joined by "/".
    std::string FullName() const;

    /// In rich text.
    std::string ToString() const;

    const MemberInfo* FieldInfo;
    Ref<Engine::Component> SourceComponent;
    Ref<Engine::SceneObject> ErrorSceneObject;
};

namespace ReflectionUtility {

enum class ReflectionFlags { WithInherited, DeclaredOnly };

/// The fields of the type's table that carry an attribute of exactly type T, in order.
template <class T>
std::vector<const MemberInfo*> GetFieldsWithAttributeFromType(
    const TypeInfo& classToInspect, ReflectionFlags reflectionFlags = ReflectionFlags::WithInherited) {
    std::vector<const MemberInfo*> fields = classToInspect.Members();
    std::erase_if(fields, [&](const MemberInfo* member) {
        const bool inScope =
            reflectionFlags == ReflectionFlags::WithInherited || member->DeclaringType == &classToInspect;
        return !inScope || !member->Offset || !member->Attributes.Find<T>();
    });
    return fields;
}

}  // namespace ReflectionUtility

}  // namespace Tamsk::Attributes
