#pragma once

#include <memory>
#include <string>

class TypeInfo;

template <class T>
const TypeInfo& TypeOf();

/// A value of any type together with its run-time type, or null. Copies share the value that they hold.
///
/// A `shared_ptr` or `Ref` is held as the object it points at and an `optional` as its content, so `As` gives any of
/// them back. The member templates are defined in runtime/TypeTable.h.
class AnyValue {
public:
    AnyValue() = default;

    /// `data` points at a value of exactly `type`.
    AnyValue(const TypeInfo& type, std::shared_ptr<void> data);

    template <class T>
    static AnyValue From(T value);

    bool IsNull() const { return _data == nullptr; }

    /// The run-time type; null for a null value.
    const TypeInfo* Type() const { return _type; }

    /// Whether the value is a T, or derives from it. Never true for null.
    template <class T>
    bool Is() const;

    /// Null converts to an empty pointer, handle or optional. Any other mismatch fails with `InvalidCastError`.
    template <class T>
    T As() const;

    /// The address of the held value seen as `type`, or null when it is not one.
    void* TryAddressAs(const TypeInfo& type) const;

    /// The same, but fails with `InvalidCastError`.
    void* AddressAs(const TypeInfo& type) const;

    /// Owns the held value and points at it as its run-time type.
    const std::shared_ptr<void>& Data() const { return _data; }

    /// The value's ordinary text form (see `ToText`); empty for null.
    std::string ToString() const;

private:
    const TypeInfo* _type = nullptr;
    std::shared_ptr<void> _data;
};
