#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/extensions/general/Sequence.h"
#include "dataformat/Methods.h"
#include "runtime/Object.h"
#include "storage/items/Attributes.h"
#include "storage/items/Lazy.h"
#include "storage/items/LocalizedSK.h"
#include "storage/items/interfaces/IBaseStorageItem.h"

namespace Halvor::Storage::Items {

using DataTypes::LocalizedTexts;
using Interfaces::Items::ItemLog;

/// Binds the fields that a class states to a row: their encodings in index order, with nothing between them. The row
/// is decoded at the first read; fields beyond its end take their defaults, so a class may gain fields at the end.
///
/// Any number of threads may read an item; initialising, writing and `GetBytes` need it alone. A gap in the indexes,
/// or a nullable field, fails whatever needs that place with `InvalidOperationError`.
class DataTypesToBytesBinder : public Object {
public:
    using BaseDataType = ByteParser::DataTypes::BaseDataType;
    using RowDescription = ByteParser::Methods::RowDescription;

    /// Keeps the row. False, with an error in `log`, when it is empty but the fields need bytes.
    bool Init(ByteList bytes, ItemLog log);

    /// With the default value in every field.
    bool Init(ItemLog log);

    /// The row as of the initialisation or the last `GetBytes`.
    const ByteList& Bytes() const { return _bytes; }

    /// Encodes the present values into the row.
    const ByteList& GetBytes();

    /// These three go by field index. An index without a usable field has a null data type.
    const std::vector<AnyValue>& Data() const { return Decoded(); }
    RowDescription BaseDataTypes() const;
    std::vector<AnyValue> GetDefaultValues() const;

    /// Whether any field differs. Too few values fail with `ArgumentError`.
    bool IsObjectsChanged(std::span<const AnyValue> newObjects) const;
    static bool IsObjectsChanged(RowDescription dataTypes, std::span<const AnyValue> oldObjects,
                                 std::span<const AnyValue> newObjects);

    /// The values, as T1, of the fields whose data type is of class T.
    template <class T, class T1>
    Dictionary<uint8_t, T1> GetIndexes() const {
        Dictionary<uint8_t, T1> values;
        for (int index = 0; index < FieldCount(); ++index) {
            if (dynamic_cast<const T*>(BaseDataTypes()[index]))
                values.Add(static_cast<uint8_t>(index), GetObject(index).As<T1>());
        }
        return values;
    }

    /// The keys of the texts that an item of this class has under `storageKey`: field by field, each in every language.
    /// Each is made as it is read; the sequence may outlive the item.
    Extensions::Sequence<StorageKeyPtr> LocalizedKeys(std::span<const std::string> languages,
                                                      StorageKeyPtr storageKey) const;

    virtual std::string GetLocalized(int index) const = 0;
    virtual void PreLoad() const { Decoded(); }

protected:
    /// States a field in a class's table: `Field<int32_t>(type, 0, "Price", "Price in coins")`.
    template <class Value, class Item>
    static Marks<Value> Field(TypeTable<Item>& type, uint8_t index, std::string name, std::string desc = {}) {
        const auto read = [index](const DataTypesToBytesBinder& item) { return item.GetObject(index).As<Value>(); };
        return type.Property(std::move(name), read, nullptr).With(Attributes::DataAttribute{std::move(desc), index});
    }

    /// From a value for each field. False for none at all; too few fail with `ArgumentError`.
    bool Init(std::vector<AnyValue> data, ItemLog log);

    /// From a text for each field, where "-" stands for the default.
    void Init(const std::vector<std::string>& strings, ItemLog log);

    int FieldCount() const { return static_cast<int>(BaseDataTypes().size()); }
    const BaseDataType& DataTypeAt(int index) const;
    bool IsLocalized(int index) const;

    /// Fails with `OutOfRangeError` beyond the fields, and with `InvalidOperationError` for a value that is not of
    /// the field's type.
    const AnyValue& GetObject(int index) const;

    /// A localized field read as a text gives `GetLocalized`. A T other than the field's type is warned of.
    template <class T>
    T Get(int index) const {
        if constexpr (std::same_as<T, std::string>) {
            if (IsLocalized(index)) return GetLocalized(index);
        }
        WarnIfMiscast(index, TypeOf<T>());
        return GetObject(index).As<T>();
    }

    /// Changes the value but not yet the row. A wrong index or type is logged, and nothing changes.
    void SetObject(AnyValue value, int index);

    void DataToBytes() { GetBytes(); }

    /// The item's key, for messages.
    virtual std::string StorageKeyString() const = 0;

    /// Writes to the item's log, if it has one.
    void Log(Logger::LogLevel level, std::string_view format, std::initializer_list<std::string> args = {}) const;

private:
    std::vector<AnyValue>& Decoded() const;
    bool HasField(int index) const { return index >= 0 && index < FieldCount(); }

    /// `BaseDataTypes`, for operations that need every one of them.
    RowDescription AllDataTypes() const;

    void WarnIfMiscast(int index, const TypeInfo& castType) const;

    ItemLog _log;
    ByteList _bytes;
    Lazy<std::vector<AnyValue>> _data;
    Lazy<RowDescription> _baseDataTypes;
};

}  // namespace Halvor::Storage::Items
