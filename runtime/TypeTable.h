#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/AnyValue.h"
#include "runtime/Dictionary.h"
#include "runtime/NumberText.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/TypeInfo.h"

/// The typed side of the descriptors: `TypeOf`, `New`, `ToText` and the table in which a type states its members.
///
///     void Buoy::Describe(TypeTable<Buoy>& type) {
///         type.Base<Engine::Component>().Implements<IFloating>();
///         type.Field("lamp", &Buoy::_lamp).Required();
///         type.Field("bobHeight", &Buoy::_bobHeight).Range(0, 2);
///         type.Method<&Buoy::Inject>("Inject").With(InjectAttribute{});
///     }
///
/// A class declares `static void Describe(TypeTable<Buoy>&)`. An enumeration, or a type from a library, has a free
/// `DescribeType(TypeTable<T>&)` declared beside it instead. A type with neither is known by its name alone.

/// The one way to make an `Object`. Other types are simply put in a `shared_ptr`.
template <class T, class... Args>
std::shared_ptr<T> New(Args&&... args) {
    auto made = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Object, T>) static_cast<Object&>(*made).Adopt(TypeOf<T>());
    return made;
}

namespace detail {

template <class T, template <class...> class Generic>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Generic, class... Args>
inline constexpr bool IsInstanceOf<Generic<Args...>, Generic> = true;

template <class T>
concept PointerLike = IsInstanceOf<T, std::shared_ptr> || IsInstanceOf<T, Ref>;

template <class T>
concept Optional = IsInstanceOf<T, std::optional>;

template <class... Args>
std::tuple<Args...> TakeArguments([[maybe_unused]] const ArgumentSource& source) {
    return {source(TypeOf<Args>()).template As<Args>()...};  // Braces evaluate in order.
}

template <class Class, class Result, class... Args>
auto TakeArgumentsOf(Result (Class::*)(Args...), const ArgumentSource& source) {
    return TakeArguments<std::remove_cvref_t<Args>...>(source);
}

template <class Class, class Result, class... Args>
auto TakeArgumentsOf(Result (Class::*)(Args...) const, const ArgumentSource& source) {
    return TakeArguments<std::remove_cvref_t<Args>...>(source);
}

}  // namespace detail

/// The ordinary text form of a value: "True", "2.4", an enumeration value's name, what its `ToString` gives, nothing
/// for an absent one, or else the name of its type.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return NumberText::General(value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string(value);
    } else if constexpr (std::is_enum_v<T>) {
        return detail::EnumText(TypeOf<T>(), static_cast<int64_t>(value), std::is_signed_v<std::underlying_type_t<T>>);
    } else if constexpr (detail::PointerLike<T> || detail::Optional<T>) {
        return value ? ToText(*value) : "";
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return TypeOf<T>().FullName;
    }
}

/// Adds attributes to the member or method just stated. `Value` is the member's type.
template <class Value>
class Marks {
public:
    explicit Marks(AttributeList& attributes) : _attributes(attributes) {}

    /// An attribute with a member template `Attach<Value>(AttributeList&)` is told the member's type through it, and
    /// may add further attributes.
    template <class Attribute>
    Marks& With(Attribute attribute) {
        if constexpr (requires { attribute.template Attach<Value>(_attributes); }) {
            attribute.template Attach<Value>(_attributes);
        }
        _attributes.Add(std::move(attribute));
        return *this;
    }

    Marks& Required() { return With(RequiredMark{}); }
    Marks& Range(double min, double max) { return With(RangeMark{min, max}); }

private:
    AttributeList& _attributes;
};

template <class T>
class TypeTable {
public:
    explicit TypeTable(TypeInfo& info) : _info(info) {}

    /// The descriptor being filled, for types that need more than the table offers.
    TypeInfo& Info() { return _info; }

    /// Replaces the name taken from the compiler.
    TypeTable& Name(const std::string& name) {
        _info.Name = _info.FullName = name;
        return *this;
    }

    template <class Class>
    TypeTable& Base() {
        return AddBase<Class>(false);
    }

    /// The interfaces that a class implements or an interface extends.
    template <class... Interfaces>
    TypeTable& Implements() {
        (AddBase<Interfaces>(true), ...);
        return *this;
    }

    template <class Attribute>
    TypeTable& With(Attribute attribute) {
        _info.Attributes.Add(std::move(attribute));
        return *this;
    }

    template <class Value, std::same_as<T> Class>
    Marks<Value> Field(std::string name, Value Class::*field) {
        MemberInfo& member = AddMember<Value>(std::move(name));
        // In the Itanium ABI, which both compilers follow, a pointer to a data member is its offset.
        member.Offset = std::bit_cast<std::ptrdiff_t>(field);
        return Marks<Value>(member.Attributes);
    }

    /// A member reached through a getter and a setter (methods or lambdas taking the object first).
    /// Pass `nullptr` for a missing one; without a getter, state `Value`.
    template <class Value = void, class Getter, class Setter>
    auto Property(std::string name, Getter getter, Setter setter) {
        if constexpr (std::is_void_v<Value>) {
            using Result = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
            return Property<Result>(std::move(name), getter, setter);
        } else {
            MemberInfo& member = AddMember<Value>(std::move(name));
            if constexpr (!std::is_null_pointer_v<Getter>) {
                member.Getter = [getter](const void* object) {
                    return AnyValue::From<Value>(std::invoke(getter, *static_cast<const T*>(object)));
                };
            }
            if constexpr (!std::is_null_pointer_v<Setter>) {
                member.Setter = [setter](void* object, const AnyValue& value) {
                    std::invoke(setter, *static_cast<T*>(object), value.As<Value>());
                };
            }
            return Marks<Value>(member.Attributes);
        }
    }

    template <auto Function>
    Marks<void> Method(std::string name) {
        const auto invoke = [](void* object, const ArgumentSource& source) {
            std::apply([object](auto&&... arguments) { (static_cast<T*>(object)->*Function)(std::move(arguments)...); },
                       detail::TakeArgumentsOf(Function, source));
        };
        _info.OwnMethods.push_back({std::move(name), &_info, {}, invoke});
        return Marks<void>(_info.OwnMethods.back().Attributes);
    }

    template <class... Args>
    TypeTable& Constructor() {
        _info.Constructors.push_back([](const ArgumentSource& source) {
            return std::apply([](auto&&... arguments) { return AnyValue::From(New<T>(std::move(arguments)...)); },
                              detail::TakeArguments<Args...>(source));
        });
        return *this;
    }

    /// Lets a data file give the value as one text, which `Function` turns into a T or refuses by throwing.
    template <auto Function>
    TypeTable& FromText() {
        _info.Parse = [](std::string_view text) { return AnyValue::From<T>(Function(text)); };
        return *this;
    }

    struct NamedValue {
        const char* Name;
        std::conditional_t<std::is_enum_v<T>, T, int> Value;
        const char* Description = nullptr;
    };

    /// The values of an enumeration, in declaration order.
    TypeTable& Values(std::initializer_list<NamedValue> values) {
        for (const auto& [name, value, description] : values) {
            _info.EnumValues.push_back({name, static_cast<int64_t>(value), std::nullopt});
            if (description) _info.EnumValues.back().Description = description;
        }
        return *this;
    }

private:
    /// A base may learn of each type that states it, through a `DescribeDerived(TypeTable<Derived>&, Base*)` declared
    /// beside it. So a layer above can leave on a type's descriptor what only the C++ type can make.
    template <class Class>
    TypeTable& AddBase(bool isInterface) {
        const auto cast = [](void* derived) -> void* { return static_cast<Class*>(static_cast<T*>(derived)); };
        _info.Bases.push_back({&TypeOf<Class>(), cast, isInterface});
        if constexpr (requires(TypeTable& table, Class* base) { DescribeDerived(table, base); }) {
            DescribeDerived(*this, static_cast<Class*>(nullptr));
        }
        return *this;
    }

    template <class Value>
    MemberInfo& AddMember(std::string name) {
        MemberInfo& member = _info.OwnMembers.emplace_back();
        member.Name = std::move(name);
        member.DeclaringType = &_info;
        member.Type = &TypeOf<Value>;
        return member;
    }

    TypeInfo& _info;
};

namespace detail {

template <class T>
void DescribeElement(TypeInfo& info, TypeKind kind, std::string_view generic) {
    info.Kind = kind;
    info.Element = &TypeOf<std::remove_const_t<T>>;
    NameGeneric(info, generic, {&info.Element()});
}

template <class T>
void DescribeKind(TypeTable<T>& type) {
    TypeInfo& info = type.Info();
    if constexpr (std::same_as<T, bool>) {
        info.Kind = TypeKind::Bool;
        type.Name("Boolean").template FromText<&ParseBool>();
    } else if constexpr (std::same_as<T, char>) {
        type.Name("Char");
    } else if constexpr (std::integral<T>) {
        info.Kind = TypeKind::Integer;
        const std::string wide = (std::is_signed_v<T> ? "Int" : "UInt") + std::to_string(8 * sizeof(T));
        type.Name(sizeof(T) > 1 ? wide : std::is_signed_v<T> ? "SByte" : "Byte");
        type.template FromText<&NumberText::Parse<T>>();
    } else if constexpr (std::same_as<T, float>) {
        info.Kind = TypeKind::Real;
        type.Name("Single").template FromText<&NumberText::ParseFloat>();
    } else if constexpr (std::same_as<T, double>) {
        info.Kind = TypeKind::Real;
        type.Name("Double").template FromText<&NumberText::ParseDouble>();
    } else if constexpr (std::same_as<T, std::string>) {
        info.Kind = TypeKind::String;
        info.Parse = [](std::string_view text) { return AnyValue::From(std::string(text)); };
        type.Name("String");
    } else if constexpr (std::is_enum_v<T>) {
        info.Kind = TypeKind::Enum;
        info.FromNumber = [](int64_t number) { return AnyValue::From(static_cast<T>(number)); };
        info.Parse = [](std::string_view text) { return ParseEnum(TypeOf<T>(), text); };
    } else if constexpr (std::same_as<T, AnyValue>) {
        info.Kind = TypeKind::Any;
    } else if constexpr (Optional<T>) {
        DescribeElement<typename T::value_type>(info, TypeKind::Optional, "Optional");
    } else if constexpr (PointerLike<T>) {
        // To a reader of messages, a pointer is the thing it points at.
        info.Kind = IsInstanceOf<T, Ref> ? TypeKind::Handle : TypeKind::Pointer;
        info.Element = &TypeOf<std::remove_const_t<typename T::element_type>>;
        info.Name = info.Element().Name;
        info.FullName = info.Element().FullName;
    } else if constexpr (IsInstanceOf<T, std::vector>) {
        DescribeElement<typename T::value_type>(info, TypeKind::List, "List");
        info.Append = [](void* list, const AnyValue& element) {
            static_cast<T*>(list)->push_back(element.As<typename T::value_type>());
        };
    } else if constexpr (IsInstanceOf<T, Dictionary>) {
        info.Kind = TypeKind::Dictionary;
        info.Key = &TypeOf<typename T::key_type>;
        info.Element = &TypeOf<typename T::mapped_type>;
        NameGeneric(info, "Dictionary", {&info.Key(), &info.Element()});
        info.Insert = [](void* dictionary, const AnyValue& key, const AnyValue& element) {
            static_cast<T*>(dictionary)->Add(key.As<typename T::key_type>(), element.As<typename T::mapped_type>());
        };
    }
}

template <class T>
void Describe(TypeInfo& info) {
    info.IsAbstract = std::is_abstract_v<T>;
    info.IsObject = std::is_base_of_v<Object, T>;
    info.Text = [](const void* value) { return ToText(*static_cast<const T*>(value)); };
    if constexpr (PointerLike<T> || Optional<T> || std::same_as<T, AnyValue>) {
        info.Create = [] { return AnyValue(); };
    } else if constexpr (requires { T(); }) {
        // Not the trait: clang remembers its "no" for a nested type that was asked about inside its enclosing class.
        info.Create = [] { return AnyValue(TypeOf<T>(), New<T>()); };
    }
    if constexpr (std::copyable<T>) {
        info.Box = [](const void* value) { return AnyValue::From<T>(*static_cast<const T*>(value)); };
        info.Assign = [](void* target, const AnyValue& value) { *static_cast<T*>(target) = value.As<T>(); };
    }

    TypeTable<T> table(info);
    DescribeKind(table);
    if constexpr (requires { T::Describe(table); }) {
        T::Describe(table);
    } else if constexpr (requires { DescribeType(table); }) {
        DescribeType(table);
    }
    if constexpr (std::is_base_of_v<Object, T> && !std::same_as<T, Object>) {
        if (!info.Is(TypeOf<Object>())) table.template Base<Object>();
    }
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static_assert(std::same_as<T, std::remove_cvref_t<T>>, "Name the plain type.");
    static const TypeInfo& info = detail::PublishType(typeid(T), &detail::Describe<T>);
    return info;
}

template <class T>
AnyValue AnyValue::From(T value) {
    if constexpr (std::same_as<T, AnyValue>) {
        return value;
    } else if constexpr (std::same_as<T, const char*>) {
        return From(std::string(value));
    } else if constexpr (detail::Optional<T>) {
        return value ? From(std::move(*value)) : AnyValue();
    } else if constexpr (detail::IsInstanceOf<T, Ref>) {
        return From(value.Lock());
    } else if constexpr (detail::IsInstanceOf<T, std::shared_ptr>) {
        using Target = std::remove_const_t<typename T::element_type>;
        if (!value) return {};
        const std::shared_ptr<Target> object = std::const_pointer_cast<Target>(std::move(value));
        if constexpr (std::is_polymorphic_v<Target>) {
            Target& target = *object;
            return detail::BoxPolymorphic(object, TypeOf<Target>(), typeid(target), dynamic_cast<void*>(&target));
        } else {
            return {TypeOf<Target>(), object};
        }
    } else {
        return {TypeOf<T>(), std::make_shared<T>(std::move(value))};
    }
}

template <class T>
bool AnyValue::Is() const {
    if constexpr (std::same_as<T, AnyValue>) {
        return !IsNull();
    } else if constexpr (detail::Optional<T>) {
        return Is<typename T::value_type>();
    } else if constexpr (detail::PointerLike<T>) {
        return Is<std::remove_const_t<typename T::element_type>>();
    } else {
        return TryAddressAs(TypeOf<T>()) != nullptr;
    }
}

template <class T>
T AnyValue::As() const {
    if constexpr (std::same_as<T, AnyValue>) {
        return *this;
    } else if constexpr (detail::Optional<T>) {
        return IsNull() ? T() : T(As<typename T::value_type>());
    } else if constexpr (detail::PointerLike<T>) {
        using Target = std::remove_const_t<typename T::element_type>;
        return IsNull() ? T() : T(std::shared_ptr<Target>(_data, static_cast<Target*>(AddressAs(TypeOf<Target>()))));
    } else {
        return *static_cast<const T*>(AddressAs(TypeOf<T>()));
    }
}
