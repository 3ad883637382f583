/*
 * Keeps the registry of type descriptors and answers questions about them. PublishType names a
 * descriptor, has it filled and enters it under its C++ type, after which Find returns it.
 * Questions about bases, members and methods walk the Bases recursively, and Upcast moves the
 * object pointer along at each step. A lock guards the registry but not the descriptors, so these
 * must not change once published.
 */
#include "runtime/TypeInfo.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <typeindex>
#include <unordered_map>

#include "runtime/Errors.h"
#include "runtime/TypeNames.h"

namespace {

struct KnownTypes {
    std::shared_mutex lock;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byCppType;
};

// Never destroyed: values with static lifetime may need their descriptors until the very end.
KnownTypes& Known() {
    static auto* const known = new KnownTypes;
    return *known;
}

// Keeps the order and the first occurrence, so that a base reached along two paths contributes its
// entries once.
template <class T>
void AppendMissing(std::vector<T>& list, const std::vector<T>& more) {
    for (const T& item : more) {
        if (std::ranges::find(list, item) == list.end()) list.push_back(item);
    }
}

}  // namespace

const std::any* AttributeList::Find(const std::type_info& attributeType) const {
    const auto found = std::ranges::find_if(_attributes, [&](const std::any& a) { return a.type() == attributeType; });
    return found == _attributes.end() ? nullptr : &*found;
}

AnyValue MemberInfo::Get(const void* object) const {
    // The offset counts from the start of a DeclaringType value, so a pointer to a derived object
    // has to go through Upcast first.
    if (Offset) return Type().Box(static_cast<const std::byte*>(object) + *Offset);
    if (!Getter) throw InvalidOperationError("Property " + Name + " cannot be read.");
    return Getter(object);
}

void MemberInfo::Set(void* object, const AnyValue& value) const {
    if (Offset) return Type().Assign(static_cast<std::byte*>(object) + *Offset, value);
    if (!Setter) throw InvalidOperationError("Property " + Name + " cannot be set.");
    Setter(object, value);
}

const TypeInfo* TypeInfo::Find(const std::type_info& type) {
    const std::shared_lock lock(Known().lock);
    const auto found = Known().byCppType.find(type);
    // The pointer outlives the lock: descriptors sit on the heap and are not removed, so a growing
    // map does not move them.
    return found == Known().byCppType.end() ? nullptr : found->second.get();
}

bool TypeInfo::Is(const TypeInfo& other) const {
    return this == &other || std::ranges::any_of(Bases, [&](const BaseInfo& base) { return base.Type->Is(other); });
}

void* TypeInfo::Upcast(void* object, const TypeInfo& base) const {
    if (this == &base) return object;
    for (const BaseInfo& direct : Bases) {
        // Each Cast may shift the address, as a second base usually lies further into the object.
        // Null means "not found along this base", so `object` must not be null itself, or a match
        // would look like a failure.
        if (void* found = direct.Type->Upcast(direct.Cast(object), base)) return found;
    }
    return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Interfaces() const {
    std::vector<const TypeInfo*> interfaces;
    for (const BaseInfo& base : Bases) {
        if (base.IsInterface) AppendMissing(interfaces, {base.Type});
        AppendMissing(interfaces, base.Type->Interfaces());
    }
    return interfaces;
}

std::vector<const MemberInfo*> TypeInfo::Members() const {
    std::vector<const MemberInfo*> members;
    for (const BaseInfo& base : Bases) AppendMissing(members, base.Type->Members());
    for (const MemberInfo& member : OwnMembers) members.push_back(&member);
    return members;
}

const MemberInfo* TypeInfo::FindMember(std::string_view name) const {
    // Own members are searched first, so one that reuses an inherited name hides it here, although
    // Members lists both. Among the bases the first that knows the name wins.
    const auto own = std::ranges::find(OwnMembers, name, &MemberInfo::Name);
    if (own != OwnMembers.end()) return &*own;
    for (const BaseInfo& base : Bases) {
        if (const MemberInfo* inherited = base.Type->FindMember(name)) return inherited;
    }
    return nullptr;
}

std::vector<const MethodInfo*> TypeInfo::Methods() const {
    std::vector<const MethodInfo*> methods;
    methods.reserve(OwnMethods.size());
    for (const MethodInfo& method : OwnMethods) methods.push_back(&method);
    for (const BaseInfo& base : Bases) AppendMissing(methods, base.Type->Methods());
    return methods;
}

const EnumValueInfo* TypeInfo::FindEnumValue(int64_t number) const {
    // Where several names share a number, the one declared first is found, and EnumText prints
    // that one.
    const auto found = std::ranges::find(EnumValues, number, &EnumValueInfo::Number);
    return found == EnumValues.end() ? nullptr : &*found;
}

const EnumValueInfo* TypeInfo::FindEnumValue(std::string_view name) const {
    const auto found = std::ranges::find(EnumValues, name, &EnumValueInfo::Name);
    return found == EnumValues.end() ? nullptr : &*found;
}

namespace detail {

const TypeInfo& PublishType(const std::type_info& type, void (*fill)(TypeInfo&)) {
    auto info = std::make_unique<TypeInfo>();
    // Named before `fill` runs, so that `fill` can replace the names, as NameGeneric does.
    info->FullName = TypeNames::Full(type);
    info->Name = TypeNames::Short(info->FullName);
    fill(*info);
    // Taken only after `fill`: the mutex is not recursive, so a `fill` that reached Find or
    // PublishType for another type would block on it.
    const std::lock_guard lock(Known().lock);
    // If another thread published the same type meanwhile, emplace keeps that descriptor and this
    // one is dropped. Every caller thus gets one address, on which comparing types relies.
    return *Known().byCppType.emplace(type, std::move(info)).first->second;
}

void NameGeneric(TypeInfo& type, std::string_view generic, std::initializer_list<const TypeInfo*> arguments) {
    std::string list;
    // The separator goes before each argument but the first: "Dictionary" with String and Real
    // becomes "Dictionary<String, Real>".
    for (const TypeInfo* argument : arguments) list += (list.empty() ? "" : ", ") + argument->FullName;
    type.FullName = std::string(generic) + "<" + list + ">";
    type.Name = TypeNames::Short(type.FullName);
}

AnyValue BoxPolymorphic(std::shared_ptr<void> object, const TypeInfo& staticType, const std::type_info& runTimeType,
                        void* wholeObject) {
    const TypeInfo* described = TypeInfo::Find(runTimeType);
    // The new pointer shares ownership with `object` but points at the whole object, whose address
    // can differ from that of the base part. A run-time type whose description does not lead to
    // `staticType` is passed over.
    if (described && described->Is(staticType)) return {*described, {object, wholeObject}};
    return {staticType, std::move(object)};
}

bool ParseBool(std::string_view text) {
    // The match is exact, so "True", "1" and empty text are refused.
    if (text != "true" && text != "false") throw FormatError("'" + std::string(text) + "' is neither true nor false.");
    return text == "true";
}

AnyValue ParseEnum(const TypeInfo& type, std::string_view name) {
    const EnumValueInfo* value = type.FindEnumValue(name);
    if (!value) throw FormatError("'" + std::string(name) + "' is not a value of " + type.Name + ".");
    return type.FromNumber(value->Number);
}

std::string EnumText(const TypeInfo& type, int64_t number, bool isSigned) {
    if (const EnumValueInfo* value = type.FindEnumValue(number)) return value->Name;
    // Large unsigned values arrive as negative numbers: -1 prints as 18446744073709551615 when
    // `isSigned` is false.
    return isSigned ? std::to_string(number) : std::to_string(static_cast<uint64_t>(number));
}

}  // namespace detail
