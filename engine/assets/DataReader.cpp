/*
 * Builds typed values by walking a DataNode tree alongside the type tables. Read chooses by the
 * kind of type, and Fill hands each entry to SetMember, which calls Read or Fill again for what is
 * nested. Pointers to assets go to AssetDatabase or ReadAsset, and handles to the resolver given
 * at construction. Failures that carry no position get one from the innermost Blaming around them.
 */
#include "engine/assets/DataReader.h"

#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/AssetDatabase.h"
#include "runtime/Assembly.h"

namespace Engine {
namespace {

using Kind = DataNode::Kind;

/// Runs `action`, and reports any failure that does not yet say where against `node`.
template <class Action>
auto Blaming(const DataNode& node, Action action) {
    try {
        return action();
    } catch (const AssetError&) {
        // Already names its place, which may be in another file that was being loaded, so it
        // passes unchanged.
        throw;
    } catch (const std::exception& failure) {
        node.Fail(failure.what());
    }
}

AnyValue Create(const TypeInfo& type, const DataNode& where) {
    if (!type.Create) where.Fail(fmt::format("a {} cannot be made from data", type.Name));
    return type.Create();
}

void CheckRange(const DataNode& node, const MemberInfo& member, const RangeMark& range) {
    // A range on a list or record applies to every scalar inside it, at any depth.
    for (const DataNode& item : node.items) CheckRange(item, member, range);
    if (node.kind != Kind::Scalar) return;
    // Compared as floats, so that a bound such as 0.1 admits itself however it was written.
    const float value = NumberText::ParseFloat(node.text);
    // Written as a negation so that a NaN, for which both comparisons are false, is refused.
    if (!(value >= static_cast<float>(range.Min) && value <= static_cast<float>(range.Max))) {
        // A value given by position stands under the key of its list, which does not say which member it is.
        const std::string named = node.key == member.Name ? node.text : member.Name + " " + node.text;
        node.Fail(fmt::format("{} is outside {:g}..{:g}", named, range.Min, range.Max));
    }
}

}  // namespace

AnyValue DataReader::CreateNamed(std::string_view name, const TypeInfo& base, const DataNode& where) {
    std::vector<const TypeInfo*> types = Assembly::TypesCalled(name);
    // Types that share the name but are not a base type of the wanted kind are dropped first, so
    // only real candidates can make the name ambiguous.
    std::erase_if(types, [&](const TypeInfo* type) { return !type->Is(base); });
    if (types.empty()) where.Fail(fmt::format("there is no {} called {}", base.Name, name));
    if (types.size() > 1) where.Fail(fmt::format("could be {} or {}", types[0]->FullName, types[1]->FullName));
    return Create(*types.front(), where);
}

AnyValue DataReader::Read(const DataNode& node, const TypeInfo& type) const {
    switch (type.Kind) {
        case TypeKind::Optional: return node.kind == Kind::Null ? AnyValue() : Read(node, type.Element());
        case TypeKind::Pointer: return node.kind == Kind::Null ? AnyValue() : ReadPointer(node, type.Element());
        case TypeKind::Handle:
            if (node.kind == Kind::Null) return {};
            // A reader made without a resolver has no objects to search.
            if (!_resolve) node.Fail("only templates and scenes can refer to scene objects");
            return _resolve(node, type.Element());
        case TypeKind::List:
        case TypeKind::Dictionary: return ReadCollection(node, type);
        default: break;
    }
    // A class that can be parsed may be written as text or member by member. Other parsed types
    // accept only text, and AsText refuses the rest.
    if (type.Parse && (node.kind == Kind::Scalar || type.Kind != TypeKind::Class)) {
        return Blaming(node, [&] { return type.Parse(node.AsText()); });
    }
    // Members that the node leaves out keep the defaults of the new record. A scalar for a class
    // without Parse ends in Fill, where AsMap refuses it.
    AnyValue record = Create(type, node);
    Fill(record, node);
    return record;
}

void DataReader::Fill(const AnyValue& object, const DataNode& node) const {
    const TypeInfo& type = *object.Type();
    const std::vector<const MemberInfo*> members = type.Members();
    // A list gives values in member order: [4, 5] sets the first two members and leaves a third as
    // it was.
    const bool byPosition = node.kind == Kind::List;
    if (byPosition && node.items.size() > members.size()) node.Fail("has too many values for a " + type.Name);

    for (size_t i = 0; const DataNode& entry : byPosition ? node.items : node.AsMap()) {
        const MemberInfo* member = byPosition ? members[i++] : type.FindMember(entry.key);
        if (!member) entry.Fail("is not a field of " + type.Name);
        SetMember(object, *member, entry);
    }
    for (size_t i = 0; i < members.size(); ++i) {
        if (!members[i]->Attributes.Find<RequiredMark>()) continue;
        // With two values for three members, index 2 falls through to Find, which answers null for
        // a list, so a required third member is reported. An explicit null also counts as left
        // out.
        const DataNode* given = byPosition && i < node.items.size() ? &node.items[i] : node.Find(members[i]->Name);
        if (!given || given->kind == Kind::Null) node.Fail("lacks the required field " + members[i]->Name);
    }
}

std::shared_ptr<Asset> DataReader::ReadAsset(DataNode node, const TypeInfo& type, std::string name) const {
    const DataNode* typeName = node.Find("asset");
    const AnyValue value = typeName ? CreateNamed(typeName->AsText(), type, *typeName) : Create(type, node);
    // Removed because Fill would refuse "asset" as an unknown field. The erasure leaves typeName
    // dangling, so it must come after its last use as a pointer to the entry; the caller's tree is
    // untouched, since node is a copy.
    if (typeName) node.items.erase(node.items.begin() + (typeName - node.items.data()));

    auto asset = value.As<std::shared_ptr<Asset>>();
    asset->Name = std::move(name);
    Fill(value, node);
    // Runs after Fill, so OnLoaded sees the name and all the given fields.
    Blaming(node, [&] { asset->OnLoaded(); });
    return asset;
}

AnyValue DataReader::ReadPointer(const DataNode& node, const TypeInfo& target) const {
    if (!target.Is(TypeOf<Asset>())) return Read(node, target);
    // A scalar is the path of a shared asset, while anything else is a separate, unnamed asset
    // written in place.
    if (node.kind != Kind::Scalar) return AnyValue::From(ReadAsset(node, target));

    AnyValue asset = AnyValue::From(Blaming(node, [&] { return AssetDatabase::Current().Load(node.text); }));
    if (asset.IsNull()) node.Fail("there is no asset " + node.text);
    // The path alone decides which type was loaded, so it must still be checked against the type
    // of the field.
    if (!asset.Type()->Is(target)) node.Fail(fmt::format("{} is no {}", node.text, target.Name));
    return asset;
}

AnyValue DataReader::ReadCollection(const DataNode& node, const TypeInfo& type) const {
    AnyValue collection = type.Create();
    void* address = collection.Data().get();
    if (type.Kind == TypeKind::List) {
        for (const DataNode& item : node.AsList()) type.Append(address, Read(item, type.Element()));
        return collection;
    }
    for (const DataNode& entry : node.AsMap()) {
        // The key becomes a scalar node so that Read can convert it: "3" turns into a number when
        // the key type is one. It keeps the entry's line for faults.
        const DataNode key{Kind::Scalar, entry.key, entry.key, {}, entry.file, entry.line};
        type.Insert(address, Read(key, type.Key()), Read(entry, type.Element()));
    }
    return collection;
}

void DataReader::SetMember(const AnyValue& object, const MemberInfo& member, const DataNode& node) const {
    Blaming(node, [&] {
        // Checked before anything is set, so a refused value leaves the member unchanged.
        if (const auto* range = member.Attributes.Find<RangeMark>()) CheckRange(node, member, *range);
        // A member may be declared in a base type, whose part of the object is what its accessors
        // need.
        void* address = object.AddressAs(*member.DeclaringType);
        // What the data leaves out of a record keeps the member's own default, not that of the record's type.
        if (member.Type().Kind == TypeKind::Class && node.kind != Kind::Scalar && member.CanGet()) {
            // The record is read, filled and set back, which also works when the getter hands out
            // a copy. With defaults X 1 and Y 2, data that gives only Y 5 ends as 1 and 5.
            const AnyValue record = member.Get(address);
            Fill(record, node);
            member.Set(address, record);
        } else {
            member.Set(address, Read(node, member.Type()));
        }
    });
}

}  // namespace Engine
