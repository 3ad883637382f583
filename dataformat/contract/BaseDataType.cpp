#include "dataformat/contract/BaseDataType.h"

#include <algorithm>
#include <exception>

#include "dataformat/InternalLog.h"
#include "runtime/TypeNames.h"

namespace Halvor::ByteParser::DataTypes {

BaseDataType::~BaseDataType() = default;

std::string BaseDataType::Name() const {
    return detail::ClassName(typeid(*this));
}

bool BaseDataType::IsObjectsChanged(const AnyValue& oldObj, const AnyValue& newObj) const {
    if (oldObj.IsNull() || newObj.IsNull()) return oldObj.IsNull() != newObj.IsNull();
    return ObjectsDiffer(oldObj, newObj);
}

bool BaseDataType::HasBytesNeeded(const BinaryReader& reader) const {
    const size_t needed = std::max<size_t>(BytesNeeded(), 1);
    _bytesNeeded.store(needed, std::memory_order_relaxed);
    return reader.Remaining() >= needed;
}

void BaseDataType::LogReadFailure() const {
    if (!InternalLog::Log().ShouldLog(Logger::LogLevel::Error)) return;
    InternalLog::Log().ByLevel(Logger::LogLevel::Error, "{0}.ReadData exception: {1}", Name(),
                               ErrorText(std::current_exception()));
}

std::string detail::ClassName(const std::type_info& type) {
    const std::string name = TypeNames::Short(TypeNames::Full(type));
    return name.substr(0, name.find('<'));
}

void detail::RefuseNullElement(const BaseDataType& dataType) {
    throw ArgumentError("A null " + dataType.GetSourceType().Name + " cannot be stored as an element, key or item.");
}

}  // namespace Halvor::ByteParser::DataTypes
