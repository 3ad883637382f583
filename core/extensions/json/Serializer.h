#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/TypeTable.h"

namespace Halvor::Json {

/// A JSON library. An implementation reaches the members of a value through its type's descriptor.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    template <class T>
    std::string SerializeObject(T obj) {
        return Write(AnyValue::From(std::move(obj)));
    }

    template <class T>
    T DeserializeObject(std::string_view s) {
        return Read(TypeOf<T>(), s).template As<T>();
    }

protected:
    virtual std::string Write(const AnyValue& value) = 0;
    virtual AnyValue Read(const TypeInfo& type, std::string_view text) = 0;
};

/// The JSON facade of the packages. Every use fails with "Serializer not set" until one is set.
namespace Serializer {

std::shared_ptr<ISerializer> Instance();

/// Call it before other threads use the facade.
void SetInstance(std::shared_ptr<ISerializer> serializer);

template <class T>
std::string Serialize(T obj) {
    return Instance()->SerializeObject(std::move(obj));
}

template <class T>
T Deserialize(std::string_view s) {
    return Instance()->DeserializeObject<T>(s);
}

}  // namespace Serializer
}  // namespace Halvor::Json
