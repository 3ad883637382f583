#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "runtime/AnyValue.h"

/// A type that is described only when asked for, so that types can mention each other.
using TypeGetter = const TypeInfo& (*)();

/// Supplies the arguments of a constructor or method one by one, in order, given each parameter's type.
using ArgumentSource = std::function<AnyValue(const TypeInfo& parameterType)>;

/// The marks on a type, member or method. Any copyable type serves as an attribute.
class AttributeList {
public:
    void Add(std::any attribute) { _attributes.push_back(std::move(attribute)); }

    /// The first attribute of exactly type A, or null.
    template <class A>
    const A* Find() const {
        const std::any* found = Find(typeid(A));
        return std::any_cast<A>(found);
    }

    const std::any* Find(const std::type_info& attributeType) const;

private:
    std::vector<std::any> _attributes;
};

/// Marks a member that a data file must set.
struct RequiredMark {};

/// The values that a data file may give a number, or each component of a vector; both ends included.
struct RangeMark {
    double Min;
    double Max;
};

/// A field or property. `object` always points at a value of `DeclaringType`.
class MemberInfo {
public:
    std::string Name;
    const TypeInfo* DeclaringType = nullptr;
    TypeGetter Type = nullptr;
    AttributeList Attributes;

    /// Where a field lies within its object; nothing for a property.
    std::optional<std::ptrdiff_t> Offset;

    /// A property's accessors, of which either may be empty.
    std::function<AnyValue(const void* object)> Getter;
    std::function<void(void* object, const AnyValue& value)> Setter;

    bool CanGet() const { return Offset || Getter; }
    bool CanSet() const { return Offset || Setter; }

    /// Both fail with `InvalidOperationError` without the accessor, and `Set` with `InvalidCastError` on a mismatch.
    AnyValue Get(const void* object) const;
    void Set(void* object, const AnyValue& value) const;
};

struct MethodInfo {
    std::string Name;
    const TypeInfo* DeclaringType = nullptr;
    AttributeList Attributes;

    /// Calls the method on `object`, which points at a value of `DeclaringType`, and drops its result.
    void (*Invoke)(void* object, const ArgumentSource& arguments) = nullptr;
};

using ConstructorInfo = AnyValue (*)(const ArgumentSource& arguments);

struct EnumValueInfo {
    std::string Name;
    int64_t Number;
    std::optional<std::string> Description;
};

enum class TypeKind {
    Bool,
    Integer,
    Real,
    String,
    Enum,
    Class,
    Optional,    ///< `std::optional<Element>`
    Pointer,     ///< `std::shared_ptr<Element>`
    Handle,      ///< `Ref<Element>`
    List,        ///< `std::vector<Element>`
    Dictionary,  ///< `Dictionary<Key, Element>`
    Any,         ///< `AnyValue`
};

/// What is known of a type at run time. There is one for each type, `TypeOf<T>()`, so they compare by address.
/// It is filled once from the type's `TypeTable` and is safe to read from any thread.
class TypeInfo {
public:
    struct BaseInfo {
        const TypeInfo* Type;
        void* (*Cast)(void* derived);
        bool IsInterface;
    };

    TypeInfo() = default;
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    /// The descriptor of a C++ type, if `TypeOf` has been asked for it.
    static const TypeInfo* Find(const std::type_info& type);

    std::string Name;      ///< Without namespaces.
    std::string FullName;  ///< With namespaces, joined by dots.
    TypeKind Kind = TypeKind::Class;
    bool IsAbstract = false;
    bool IsObject = false;  ///< Derives from `Object`.
    TypeGetter Element = nullptr;
    TypeGetter Key = nullptr;

    std::vector<BaseInfo> Bases;
    std::vector<MemberInfo> OwnMembers;
    std::vector<MethodInfo> OwnMethods;
    std::vector<ConstructorInfo> Constructors;  ///< Only those that the table states.
    std::vector<EnumValueInfo> EnumValues;      ///< In declaration order.
    AttributeList Attributes;

    /// Operations on values of the type; null where it does not support one.
    AnyValue (*Create)() = nullptr;  ///< A default value. For a pointer, handle or optional that is null.
    AnyValue (*Box)(const void* value) = nullptr;
    void (*Assign)(void* target, const AnyValue& value) = nullptr;
    std::string (*Text)(const void* value) = nullptr;
    AnyValue (*Parse)(std::string_view text) = nullptr;  ///< Numbers, texts, enumerations and `TypeTable::FromText`.
    AnyValue (*FromNumber)(int64_t number) = nullptr;    ///< Enumerations.
    void (*Append)(void* list, const AnyValue& element) = nullptr;
    void (*Insert)(void* dictionary, const AnyValue& key, const AnyValue& element) = nullptr;

    bool operator==(const TypeInfo& other) const { return this == &other; }

    /// Whether this type is `other`, derives from it or implements it.
    bool Is(const TypeInfo& other) const;

    /// `object`, which points at a value of this type, as a pointer to `base`; null when the type is no such thing.
    void* Upcast(void* object, const TypeInfo& base) const;

    /// Every interface, each once: those of the base classes first, then the type's own, each before those it extends.
    std::vector<const TypeInfo*> Interfaces() const;

    /// Inherited members first, then the type's own, each in declaration order.
    std::vector<const MemberInfo*> Members() const;
    const MemberInfo* FindMember(std::string_view name) const;

    /// The type's own methods first, then inherited ones.
    std::vector<const MethodInfo*> Methods() const;

    const EnumValueInfo* FindEnumValue(int64_t number) const;
    const EnumValueInfo* FindEnumValue(std::string_view name) const;
};

namespace detail {

/// Makes a descriptor that lives for the whole process, has `fill` describe it, and then lets `Find` see it.
const TypeInfo& PublishType(const std::type_info& type, void (*fill)(TypeInfo&));

/// Names a type after a generic one and its arguments: "List<String>".
void NameGeneric(TypeInfo& type, std::string_view generic, std::initializer_list<const TypeInfo*> arguments);

/// An object held through a base, as its run-time type if that is described and as `staticType` otherwise.
AnyValue BoxPolymorphic(std::shared_ptr<void> object, const TypeInfo& staticType, const std::type_info& runTimeType,
                        void* wholeObject);

bool ParseBool(std::string_view text);
AnyValue ParseEnum(const TypeInfo& type, std::string_view name);
std::string EnumText(const TypeInfo& type, int64_t number, bool isSigned);

}  // namespace detail
