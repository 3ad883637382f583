/*
 * Keeps a row in two forms, the encoded bytes and the decoded values, and converts between them by
 * the data types of the item's class. Initialising from bytes drops the values, and `Decoded`
 * makes them again when they are first needed; initialising from values or texts fills both forms
 * at once. `SetObject` changes the values alone, so `Bytes` lags behind until `GetBytes` encodes
 * them. Work on the whole row goes through `AllDataTypes`, which fails on a gap, while work on one
 * field goes through `DataTypeAt`.
 */
#include "storage/items/DataTypesToBytesBinder.h"

#include <algorithm>

#include <fmt/core.h>

#include "runtime/TypeNames.h"
#include "storage/items/StorageTypeCache.h"

namespace Halvor::Storage::Items {
namespace {

namespace Methods = ByteParser::Methods;
using ByteParser::DataTypes::BaseDataType;
using Logger::LogLevel;

std::string TypeNameOf(const AnyValue& value) {
    return value.IsNull() ? "null" : value.Type()->Name;
}

// A null data type, as a gap or a nullable field has, counts as not localized, so callers may pass
// entries of `BaseDataTypes` unchecked.
bool MarksLocalized(const BaseDataType* dataType) {
    return dynamic_cast<const DataTypes::LocalizedDictionaryDataType*>(dataType) != nullptr;
}

bool Differ(const BaseDataType& dataType, const AnyValue& before, const AnyValue& after) {
    // A localized field that was decoded from a row holds only a placeholder, which any real texts replace.
    if (MarksLocalized(&dataType) && !(dataType.Validate(before) && dataType.Validate(after))) {
        // With two placeholders nothing differs; with real texts on just one side the field has
        // changed. Two real values are compared below.
        return dataType.Validate(before) || dataType.Validate(after);
    }
    return dataType.IsObjectsChanged(before, after);
}

}  // namespace

bool DataTypesToBytesBinder::Init(ByteList bytes, ItemLog log) {
    _log = std::move(log);
    // An empty row is accepted when no field reports a size. On refusal the former row and values
    // stay, though the log is already the new one.
    if (bytes.empty() && std::ranges::any_of(AllDataTypes(), &BaseDataType::Size)) {
        Log(LogLevel::Error, "DataTypesToBytesBinder.Init - BaseDataTypes.Count == 0");
        return false;
    }
    _bytes = std::move(bytes);
    // Without this, reads would go on giving the values decoded from the previous row.
    _data.Reset();
    return true;
}

bool DataTypesToBytesBinder::Init(ItemLog log) {
    return Init(GetDefaultValues(), std::move(log));
}

bool DataTypesToBytesBinder::Init(std::vector<AnyValue> data, ItemLog log) {
    _log = std::move(log);
    if (data.empty() && FieldCount() > 0) return false;
    // Encoding comes before the move, as it still needs `data`; if it throws, the former row and
    // values both remain.
    _bytes = Methods::ToByteArray(AllDataTypes(), data);
    _data.Reset(std::move(data));
    return true;
}

void DataTypesToBytesBinder::Init(const std::vector<std::string>& strings, ItemLog log) {
    _log = std::move(log);
    std::vector<AnyValue> data;
    // Encoding also hands back the parsed values through `data`, so the row need not be decoded
    // again.
    _bytes = Methods::ToByteArray(AllDataTypes(), strings, data);
    _data.Reset(std::move(data));
}

const ByteList& DataTypesToBytesBinder::GetBytes() {
    // `Data` decodes first if nothing has been read yet. A row from before the class gained fields
    // therefore comes out with their defaults written in.
    _bytes = Methods::ToByteArray(AllDataTypes(), Data());
    return _bytes;
}

Methods::RowDescription DataTypesToBytesBinder::BaseDataTypes() const {
    return _baseDataTypes.Get(
        [this] { return RowDescription(StorageTypeCache::DataTypeStorageTypeCache::Instance().Get(GetType())); });
}

std::vector<AnyValue> DataTypesToBytesBinder::GetDefaultValues() const {
    std::vector<AnyValue> values;
    for (const BaseDataType* dataType : AllDataTypes()) values.push_back(dataType->GetDefaultObject());
    return values;
}

bool DataTypesToBytesBinder::IsObjectsChanged(std::span<const AnyValue> newObjects) const {
    return IsObjectsChanged(AllDataTypes(), Data(), newObjects);
}

bool DataTypesToBytesBinder::IsObjectsChanged(RowDescription dataTypes, std::span<const AnyValue> oldObjects,
                                              std::span<const AnyValue> newObjects) {
    // The shorter list decides: with 3 fields, 5 old and 2 new values, this is 2 and the call
    // fails. Values beyond the fields are ignored.
    const size_t values = std::min(oldObjects.size(), newObjects.size());
    if (values < dataTypes.size())
        throw ArgumentError(fmt::format("There are {0} values for {1} fields.", values, dataTypes.size()));
    for (size_t i = 0; i < dataTypes.size(); ++i) {
        // A description passed in by a caller has not been through `AllDataTypes`, so it may still
        // hold nulls.
        if (!dataTypes[i]) throw ArgumentNullError("dataTypes");
        if (Differ(*dataTypes[i], oldObjects[i], newObjects[i])) return true;
    }
    return false;
}

Extensions::Sequence<StorageKeyPtr> DataTypesToBytesBinder::LocalizedKeys(std::span<const std::string> languages,
                                                                          StorageKeyPtr storageKey) const {
    // Checked outside the sequence, so that a null key fails at the call and not at the first
    // read.
    if (!storageKey) throw ArgumentNullError("storageKey");
    // The captured indexes carry the position from one read to the next. With field 1 alone
    // localized and the codes "en" and "de", the first read skips field 0 and gives field 1 in
    // "en", the second gives "de", and the third runs past the last field and ends the sequence.
    return Extensions::Sequence<StorageKeyPtr>([dataTypes = BaseDataTypes(), codes = Extensions::ToList(languages),
                                                owner = std::move(storageKey), index = size_t{0},
                                                language = size_t{0}]() mutable -> std::optional<StorageKeyPtr> {
        for (; index < dataTypes.size(); ++index, language = 0) {
            if (MarksLocalized(dataTypes[index]) && language < codes.size()) {
                return LocalizedSK::Create(*owner, codes[language++], static_cast<uint8_t>(index));
            }
        }
        return std::nullopt;
    });
}

const BaseDataType& DataTypesToBytesBinder::DataTypeAt(int index) const {
    if (!HasField(index)) {
        throw OutOfRangeError(
            fmt::format("Requested out of bounds storage index for key {0}, at index {1}", StorageKeyString(), index));
    }
    const BaseDataType* dataType = BaseDataTypes()[index];
    if (!dataType) {
        throw InvalidOperationError(
            fmt::format("{0} has no field, or a nullable one, at index {1}.", GetType().Name, index));
    }
    return *dataType;
}

bool DataTypesToBytesBinder::IsLocalized(int index) const {
    // The range check must come first, as the subscript does not check the index.
    return HasField(index) && MarksLocalized(BaseDataTypes()[index]);
}

// The reference points into the item's own values, so it must not be kept across a later write or
// initialisation.
const AnyValue& DataTypesToBytesBinder::GetObject(int index) const {
    const BaseDataType& dataType = DataTypeAt(index);
    const AnyValue& value = Data()[index];
    if (!dataType.Validate(value)) {
        throw InvalidOperationError(
            fmt::format("Incorrect data type for key {0}, at index {1}, requested type {2}, desired type {3}.",
                        StorageKeyString(), index, TypeNameOf(value), dataType.Name()));
    }
    return value;
}

void DataTypesToBytesBinder::SetObject(AnyValue value, int index) {
    if (!HasField(index)) {
        Log(LogLevel::Error,
            "DataTypesToBytesBinder.SetObject - Requested out of bounds storage index for key {0}, at index {1}, "
            "requested type {2}.",
            {StorageKeyString(), ToText(index), TypeNameOf(value)});
    } else if (!DataTypeAt(index).Validate(value)) {
        Log(LogLevel::Error,
            "DataTypesToBytesBinder.SetObject - Incorrect storage type for key {0}, at index {1}, requested type {2}, "
            "desired type {3}.",
            {StorageKeyString(), ToText(index), TypeNameOf(value), DataTypeAt(index).Name()});
    } else {
        // `Decoded` fills in the whole row before this one value is replaced, so the other fields
        // keep theirs.
        Decoded()[index] = std::move(value);
    }
}

void DataTypesToBytesBinder::Log(LogLevel level, std::string_view format,
                                 std::initializer_list<std::string> args) const {
    if (!_log) return;
    std::vector<AnyValue> boxed;
    for (const std::string& arg : args) boxed.push_back(AnyValue::From(arg));
    Logger::ILogWriterExt::Log(*_log, level, format, boxed);
}

std::vector<AnyValue>& DataTypesToBytesBinder::Decoded() const {
    return _data.Get([this] { return Methods::ToObjects(AllDataTypes(), _bytes); });
}

Methods::RowDescription DataTypesToBytesBinder::AllDataTypes() const {
    // Called only for its check: it throws at the first gap, so callers can use each pointer
    // without testing it.
    for (int index = 0; index < FieldCount(); ++index) DataTypeAt(index);
    return BaseDataTypes();
}

void DataTypesToBytesBinder::WarnIfMiscast(int index, const TypeInfo& castType) const {
    const auto warn = [&](const std::string& desiredType) {
        Log(LogLevel::Warn,
            "DataTypesToBytesBinder.Get - Incorrect cast type for key {0}, at index {1}, cast type {2}, desired type "
            "{3}.",
            {StorageKeyString(), ToText(index), castType.FullName, desiredType});
    };
    const BaseDataType& dataType = DataTypeAt(index);
    // `Get` has already answered a text read of a localized field, so any cast that arrives here
    // for one is wrong. It may draw the second warning too.
    if (MarksLocalized(&dataType)) warn(TypeOf<std::string>().FullName);
    // This only warns, for example when an `int32_t` field is read as `int64_t`; the conversion
    // itself is left to `As` in `Get`.
    if (dataType.GetSourceType() != castType) warn(TypeNames::Full(typeid(dataType)));
}

}  // namespace Halvor::Storage::Items
