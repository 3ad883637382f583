#pragma once

#include <string>
#include <utility>

#include "runtime/TypeTable.h"

namespace Halvor::Types::Structs {

/// A range of any element type.
class IRange {
public:
    virtual ~IRange() = default;

    virtual AnyValue FromO() const = 0;
    virtual AnyValue ToO() const = 0;

    /// Fails with `InvalidCastError` when an end is not of the element type.
    virtual void Init(const AnyValue& from, const AnyValue& to) = 0;
};

/// Two ends. A range is an object: it is held by `shared_ptr` and compares by identity.
template <class T>
class Range final : public IRange {
public:
    Range() = default;
    Range(T from, T to) : _from(std::move(from)), _to(std::move(to)) {}

    const T& From() const { return _from; }
    const T& To() const { return _to; }

    AnyValue FromO() const override { return AnyValue::From(_from); }
    AnyValue ToO() const override { return AnyValue::From(_to); }
    void Init(const AnyValue& from, const AnyValue& to) override { *this = {from.As<T>(), to.As<T>()}; }

    std::string ToString() const { return ToText(_from) + ":" + ToText(_to); }

    static void Describe(TypeTable<Range>& type) {
        type.template Implements<IRange>();
        ::detail::NameGeneric(type.Info(), "Halvor.Types.Structs.Range", {&TypeOf<T>()});
    }

private:
    T _from{};
    T _to{};
};

}  // namespace Halvor::Types::Structs
