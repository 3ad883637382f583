#include "core/extensions/json/Serializer.h"

#include "runtime/Errors.h"

namespace Halvor::Json::Serializer {
namespace {

constinit std::shared_ptr<ISerializer> current;

}  // namespace

std::shared_ptr<ISerializer> Instance() {
    if (!current) throw Error("Serializer not set");
    return current;
}

void SetInstance(std::shared_ptr<ISerializer> serializer) {
    current = std::move(serializer);
}

}  // namespace Halvor::Json::Serializer
