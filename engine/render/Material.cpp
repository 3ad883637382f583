/*
 * Lists a material's fields for the type table and copies a material by walking that same list.
 */
#include "engine/render/Material.h"

namespace Engine {

void DescribeType(TypeTable<Blending>& type) {
    type.Values({{"Opaque", Blending::Opaque}, {"Alpha", Blending::Alpha}, {"Additive", Blending::Additive}});
}

void Material::Describe(TypeTable<Material>& type) {
    type.Base<Asset>();
    type.Field("shader", &Material::Shader);
    type.Field("color", &Material::Tint);
    type.Field("blend", &Material::Blend);
    type.Field("twoSided", &Material::TwoSided);
    type.Field("order", &Material::Order);
    type.Field("numbers", &Material::Numbers);
    type.Field("colors", &Material::Colors);
}

std::shared_ptr<Material> Material::Copy() const {
    auto copy = New<Material>();
    copy->Name = Name;
    // Goes by what `Describe` lists, so a field added to the class but not listed there would keep
    // its default in the copy.
    for (const MemberInfo& member : TypeOf<Material>().OwnMembers) member.Set(copy.get(), member.Get(this));
    return copy;
}

}  // namespace Engine
