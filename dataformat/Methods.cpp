/*
 * Turns rows of untyped values into bytes and back by walking the columns in order, each with its
 * own data type. The bytes carry no marks between columns, so a column is found only by reading
 * those before it, and the writer refuses a null that would shift the later ones. Rows of text are
 * parsed first and then take the same path. Copying members between objects is separate and works
 * on type descriptors alone.
 */
#include "dataformat/Methods.h"

#include <exception>

#include <fmt/core.h>

namespace Halvor::ByteParser::Methods {
namespace {

using DataTypes::BaseDataType;

const BaseDataType& Column(RowDescription description, size_t index) {
    if (index >= description.size()) throw OutOfRangeError(fmt::format("The row has no column {0}.", index));
    if (!description[index]) throw NullReferenceError(fmt::format("Column {0} has no data type.", index));
    return *description[index];
}

// Lists the data types of the whole row and keeps the first error as the reason. `index` must be a
// column that has a data type, as its name is read here without a test.
[[noreturn]] void RefuseColumn(RowDescription description, size_t index, const AnyValue& value,
                               std::exception_ptr reason) {
    std::string names;
    for (const BaseDataType* column : description) names += fmt::format("{0}, ", column ? column->Name() : "");
    throw ArgumentError(fmt::format("DataTypes[{0}], description[{1}]={2}, data[{1}]={3}", names, index,
                                    description[index]->Name(), value.ToString()),
                        std::move(reason));
}

void WriteRow(BinaryWriter& writer, RowDescription description, std::span<const AnyValue> data) {
    const size_t none = description.size();
    // One past the last index, so it can mean that no null has been left out yet.
    size_t omitted = none;
    for (size_t i = 0; i < description.size(); ++i) {
        const BaseDataType& column = Column(description, i);
        const size_t start = writer.Length();
        try {
            column.ToByteArray(writer, data[i]);
        } catch (...) {
            RefuseColumn(description, i, data[i], std::current_exception());
        }

        // Nulls that take no bytes are harmless at the end of a row. For {5, null, 7}, where
        // column 1 omits its null, `omitted` becomes 1; once column 2 writes bytes, the row fails
        // and the error names column 1.
        if (writer.Length() == start) {
            if (omitted == none && data[i].IsNull() && column.OmitsNull()) omitted = i;
        } else if (omitted != none) {
            const ArgumentError reason("The columns after a null would be read in its place.");
            RefuseColumn(description, omitted, data[omitted], std::make_exception_ptr(reason));
        }
    }
}

/// A data type that replaces `ToObject` may read without the guard, and so fail at the end of the data.
AnyValue ReadColumn(const BaseDataType& column, BinaryReader& reader) {
    try {
        return column.ToObject(reader);
    } catch (const EndOfStreamError&) {
        return column.GetDefaultObject();
    }
}

}  // namespace

std::vector<AnyValue> ToObjects(RowDescription description, ByteSpan bytes) {
    BinaryReader reader(bytes);
    std::vector<AnyValue> row;
    row.reserve(description.size());
    for (size_t i = 0; i < description.size(); ++i) row.push_back(ReadColumn(Column(description, i), reader));
    return row;
}

AnyValue ToObject(const TypeInfo& type, BinaryReader& reader) {
    return ReadColumn(BaseLibrary::GetValue(type), reader);
}

Bytes ToByteArray(RowDescription description, std::span<const AnyValue> data) {
    // `WriteRow` indexes the values by column without a test of its own. Surplus values are
    // ignored.
    if (data.size() < description.size()) {
        throw ArgumentError(fmt::format("The row has {0} values for {1} columns.", data.size(), description.size()));
    }
    return Pools::BinaryStreamHelper::Write([&](BinaryWriter& writer) { WriteRow(writer, description, data); });
}

Bytes ToByteArray(RowDescription description, std::span<const std::string> data, std::vector<AnyValue>& objData) {
    // Sized by the texts, not the columns: too many texts fail in `Column`, too few in the call at
    // the end.
    objData.assign(data.size(), AnyValue());
    for (size_t i = 0; i < data.size(); ++i) {
        const BaseDataType& column = Column(description, i);
        objData[i] = column.Parse(data[i]);
        // The caller sees this default in `objData` too, not the null.
        if (objData[i].IsNull()) objData[i] = column.GetDefaultObject();
    }
    return ToByteArray(description, objData);
}

std::optional<Bytes> ObjectToByteArray(const AnyValue& o) {
    if (o.IsNull()) return std::nullopt;
    // The template type is `AnyValue` here, so its data type is used and not that of the value
    // inside.
    return DataTypes::DataTypeExt::ToBytes(o);
}

void detail::CopySharedMembers(const TypeInfo& fromType, const void* from, const TypeInfo& toType, void* to) {
    for (const MemberInfo* source : fromType.Members()) {
        const MemberInfo* target = toType.FindMember(source->Name);
        // A member without a match is skipped silently, and the target keeps the value it already
        // had.
        if (!target || target->Type() != source->Type() || !source->CanGet() || !target->CanSet()) continue;
        // An inherited member belongs to a base part of the object, so each pointer is first moved
        // to the part that declares it.
        const AnyValue value = source->Get(fromType.Upcast(const_cast<void*>(from), *source->DeclaringType));
        target->Set(toType.Upcast(to, *target->DeclaringType), value);
    }
}

}  // namespace Halvor::ByteParser::Methods
