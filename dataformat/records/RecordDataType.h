#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/extensions/json/Serializer.h"
#include "dataformat/contract/BaseDataTypeOf.h"
#include "dataformat/records/RecordLayout.h"

namespace Halvor::ByteParser::DataTypes {

/// The data type of a record, whichever.
class IBaseDTODataType {
public:
    virtual ~IBaseDTODataType() = default;

    virtual uint8_t PropertiesCount() const = 0;
};

namespace detail {

/// Both null, or of one run-time type and equal in every stored member.
bool RecordsEqual(const AnyValue& x, const AnyValue& y);

}  // namespace detail

/// A record in its `RecordLayout`. T is the record or a `shared_ptr` to it, which makes no difference to the bytes;
/// a null one takes none. The text of a class record is its JSON.
template <class T, class Record = T>
class RecordDataType final : public BaseDataTypeOf<T>, public IBaseDTODataType {
    static_assert(std::default_initializable<Record>, "A record needs a default constructor.");

public:
    std::string Name() const override { return _layout.IsStruct() ? "IBaseDTOValueDataType" : "IBaseDTORefDataType"; }
    uint8_t Size() const override { return 0; }
    uint8_t PropertiesCount() const override { return _layout.PropertiesCount(); }

    T DefaultObject() const override {
        return Make([&](Record* record) { _layout.SetDefaults(record); });
    }

    void WriteData(BinaryWriter& writer, const T& data) const override {
        if (const Record* record = Address(data)) _layout.Write(writer, record);
    }

    T CustomParse(std::string_view value) const override {
        if (!_layout.IsStruct()) return Json::Serializer::Deserialize<T>(value);
        return Make([&](Record* record) { _layout.Parse(value, record); });
    }

    bool IsObjectsChanged(const T& oldObj, const T& newObj) const override {
        if constexpr (Kinds::Pointer<T>) {
            return !detail::RecordsEqual(AnyValue::From(oldObj), AnyValue::From(newObj));
        } else {
            return !_layout.Equal(&oldObj, &newObj);
        }
    }

    std::string ToViewString(const T& data) const override {
        if (!_layout.IsStruct()) return Json::Serializer::Serialize(data);
        return Kinds::IsNull(data) ? "" : _layout.ToViewString(Address(data));
    }

    std::string ToEditString(const T& data) const override { return ToViewString(data); }

protected:
    T Read(BinaryReader& reader) const override {
        return Make([&](Record* record) { _layout.Read(reader, record); });
    }

private:
    static const Record* Address(const Record& record) { return &record; }
    static const Record* Address(const T& pointer)
        requires Kinds::Pointer<T>
    {
        return pointer.get();
    }

    template <class Fill>
    static T Make(const Fill& fill) {
        if constexpr (Kinds::Pointer<T>) {
            std::shared_ptr<Record> record = New<Record>();
            fill(record.get());
            return record;
        } else {
            Record record = Record();
            fill(&record);
            return record;
        }
    }

    const RecordLayout& _layout = RecordLayout::Of(TypeOf<Record>());
};

}  // namespace Halvor::ByteParser::DataTypes
