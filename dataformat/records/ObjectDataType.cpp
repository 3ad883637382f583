/*
 * Stores a value together with the names of its type, so that reading can find the type again
 * without knowing it beforehand. Writing and reading must agree on the sequence: assembly name,
 * full type name, then the value in the format of the type's own data type.
 */
#include "dataformat/records/ObjectDataType.h"

#include "dataformat/InternalLog.h"
#include "dataformat/registry/Registry.h"
#include "runtime/Assembly.h"

namespace Halvor::ByteParser::DataTypes::detail {
namespace {

const BaseDataTypeOf<std::string>& Names() {
    return BaseLibrary::BuiltIn<std::string>();
}

}  // namespace

void WriteTypedValue(BinaryWriter& writer, const AnyValue& value) {
    if (value.IsNull()) return;
    const Nesting nesting(writer);
    const TypeInfo& type = *value.Type();
    // Looked up, like the assembly, before anything is written, so a type refused here leaves no
    // names behind in the writer.
    const BaseDataType& dataType = BaseLibrary::GetValue(type);
    const Assembly* assembly = Assembly::Of(type);
    if (!assembly || type.IsAbstract) {
        throw InvalidOperationError("A value held as " + type.Name +
                                    " could not be read back: its type is in no assembly.");
    }
    Names().WriteData(writer, assembly->Name());
    Names().WriteData(writer, type.FullName);
    dataType.ToByteArray(writer, value);
}

AnyValue ReadTypedValue(BinaryReader& reader, const TypeInfo* declared) {
    const Nesting nesting(reader);
    const std::string assemblyName = Names().ReadData(reader);
    const std::string fullName = Names().ReadData(reader);

    const TypeInfo* type = Assembly::FindType(assemblyName, fullName);
    // Second chance for a type that was renamed or moved: the key has the form "full name,
    // assembly name".
    if (!type) type = BaseLibrary::TryGetRegisteredType(fullName + ", " + assemblyName);
    if (!type) {
        InternalLog::Log().ByLevel(Logger::LogLevel::Error,
                                   "Cannot get type by typeFullName='{0}', assemblyName='{1}'. Please register old -> "
                                   "new type in BaseLibrary with method RegisterTypeName",
                                   fullName, assemblyName);
        // Gives null with only the two names consumed; the bytes of the value stay unread.
        return {};
    }
    // Checked before the value is read, so no object of an unfitting type is built.
    if (declared && !type->Is(*declared)) {
        throw InvalidCastError("The stored type " + type->FullName + " is no " + declared->FullName + ".");
    }
    return BaseLibrary::GetValue(*type).ToObject(reader);
}

bool TypedValuesEqual(const AnyValue& x, const AnyValue& y) {
    if (x.Type() != y.Type()) return false;
    // Also settles two nulls, before the type is dereferenced below.
    if (x.Data() == y.Data()) return true;

    // Seen as a mere object, a class record is equal only to itself.
    const TypeInfo& type = *x.Type();
    // The layout is asked for only once the type is known to be a record. Struct records pass on
    // to the comparison by content.
    if (type.Is(TypeOf<Types::Interfaces::IBaseDTO>()) && !RecordLayout::Of(type).IsStruct()) return false;
    return !BaseLibrary::GetValue(type).IsObjectsChanged(x, y);
}

}  // namespace Halvor::ByteParser::DataTypes::detail
