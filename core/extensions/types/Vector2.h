#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "runtime/TypeTable.h"

namespace Halvor::Types::Structs {

/// A two-component vector of any element type.
class IVector2 {
public:
    virtual ~IVector2() = default;

    virtual AnyValue Xpoint() const = 0;
    virtual AnyValue Ypoint() const = 0;

    /// Fails with `InvalidCastError` when a component is not of the element type.
    virtual void Init(const AnyValue& xp, const AnyValue& yp) = 0;
};

/// Two components, held and compared by value.
template <class T>
class Vector2 final : public IVector2 {
public:
    Vector2() = default;
    Vector2(T xp, T yp) : _xp(std::move(xp)), _yp(std::move(yp)) {}

    const T& Xp() const { return _xp; }
    const T& Yp() const { return _yp; }

    AnyValue Xpoint() const override { return AnyValue::From(_xp); }
    AnyValue Ypoint() const override { return AnyValue::From(_yp); }
    void Init(const AnyValue& xp, const AnyValue& yp) override { *this = {xp.As<T>(), yp.As<T>()}; }

    std::string ToString() const { return ToText(_xp) + ":" + ToText(_yp); }

    bool operator==(const Vector2& other) const
        requires std::equality_comparable<T>
    {
        return _xp == other._xp && _yp == other._yp;
    }

    static void Describe(TypeTable<Vector2>& type) {
        type.template Implements<IVector2>();
        ::detail::NameGeneric(type.Info(), "Halvor.Types.Structs.Vector2", {&TypeOf<T>()});
    }

private:
    T _xp{};
    T _yp{};
};

}  // namespace Halvor::Types::Structs
