/*
 * Carries out the operations of `RecordMember` for one C++ type, joining the member's place in the
 * record to the data type of its value. Each operation first asks `FieldIn` for an address; null
 * means a property, which goes through its getter and setter in a box. `IsAbsent` decides what is
 * left out when writing, and `Zero` supplies what `Clear` puts back for it, so the two must agree.
 */
#pragma once

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "dataformat/contract/BaseDataTypeOf.h"
#include "dataformat/contract/InnerDataType.h"
#include "dataformat/records/RecordLayout.h"
#include "dataformat/records/RecordMember.h"

namespace Halvor::ByteParser::DataTypes {

/// A member of type T. Fields are read and written in place; only properties are boxed.
template <class T>
class RecordMemberOf final : public RecordMember {
public:
    RecordMemberOf(const TypeInfo& recordType, const MemberInfo& info, bool isRequired)
        : RecordMember(recordType, info, isRequired) {}

    // Has the signature of `RecordMember::Factory::Create`, through which a layout makes members
    // without knowing T.
    static std::unique_ptr<RecordMember> Create(const TypeInfo& recordType, const MemberInfo& info, bool isRequired) {
        return std::make_unique<RecordMemberOf>(recordType, info, isRequired);
    }

    bool Write(BinaryWriter& writer, const void* record) const override {
        const T* field = FieldIn(record);
        return field ? WriteValue(writer, *field) : WriteProperty(writer, record);
    }

    void Read(BinaryReader& reader, void* record) const override {
        // `ReadInPlace` needs a fallback value that cannot throw. Other types are read completely
        // before being assigned, so a failed read leaves their old value.
        if constexpr (std::is_nothrow_default_constructible_v<T>) {
            if (T* field = FieldIn(record)) return ReadInPlace(reader, field);
        }
        Set(record, _dataType.ReadData(reader));
    }

    void Clear(void* record) const override { Set(record, Zero()); }

    void SetDefault(void* record) const override {
        // A required number still gets zero, even if its data type has another default; a required
        // record or nullable value gets that default.
        Set(record, IsRequired() && (Kinds::CanBeNull<T> || Kinds::Record<T>) ? _dataType.DefaultObject() : Zero());
    }

    void Parse(std::string_view text, void* record) const override { Set(record, _dataType.ParseValue(text)); }
    std::string ToViewString(const void* record) const override { return _dataType.ToViewString(Get(record)); }

    bool IsChanged(const void* oldRecord, const void* newRecord) const override {
        // Both records have the same type, so a field in the old one is also a field in the new
        // one.
        if (const T* field = FieldIn(oldRecord)) return _dataType.IsObjectsChanged(*field, *FieldIn(newRecord));
        return _dataType.IsObjectsChanged(Get(oldRecord), Get(newRecord));
    }

    size_t Hash(const void* record) const override { return HashOf(Get(record)); }

private:
    T* FieldIn(const void* record) const { return static_cast<T*>(Field(record)); }

    T Get(const void* record) const {
        const T* field = FieldIn(record);
        return field ? *field : GetProperty(record).template As<T>();
    }

    void Set(void* record, T&& value) const {
        if (T* field = FieldIn(record)) {
            *field = std::move(value);
        } else {
            Assign(record, std::move(value));
        }
    }

    /// Saves moving the value into the field.
    void ReadInPlace(BinaryReader& reader, T* field) const {
        // The old value goes first, so until the next construction succeeds the field holds no
        // object.
        std::destroy_at(field);
        try {
            new (field) T(_dataType.ReadData(reader));
        } catch (...) {
            // The record will still destroy this field, so it must hold a live object before the
            // exception leaves.
            new (field) T();
            throw;
        }
    }

    // The rare paths stay out of line, so that the common ones need next to no stack.
    [[gnu::noinline]] void Assign(void* record, T&& value) const {
        SetProperty(record, AnyValue::From(std::move(value)));
    }
    [[gnu::noinline]] bool WriteProperty(BinaryWriter& writer, const void* record) const {
        return WriteValue(writer, Get(record));
    }

    bool WriteValue(BinaryWriter& writer, const T& value) const {
        // The result becomes the member's flag in a class record; for a required member the layout
        // turns false into an error.
        if (IsAbsent(value)) return false;
        _dataType.WriteData(writer, value);
        return true;
    }

    bool IsAbsent(const T& value) const {
        if constexpr (Kinds::CanBeNull<T> || Kinds::TextOrCollection<T>) {
            // Applies to required members as well.
            return Kinds::IsNull(value);
        } else if constexpr (Kinds::Record<T>) {
            // An optional class record is written even when all its members are zero; only a
            // struct record is compared with zero.
            return !IsRequired() && RecordLayout::Of(TypeOf<T>()).IsStruct() && OwnValue::Equals(value, Zero());
        } else {
            // An optional 0 is left out and comes back through `Clear`, while a required 0 is
            // written.
            return !IsRequired() && OwnValue::Equals(value, Zero());
        }
    }

    static T Zero() {
        T zero = T();
        // A record's constructor may give its members other values, so these are cleared as well.
        if constexpr (Kinds::Record<T>) RecordLayout::Of(TypeOf<T>()).Clear(&zero);
        return zero;
    }

    /// Zero for what has no hash, and for pointers, whose addresses differ between equal records.
    template <class Value>
    static size_t HashOf([[maybe_unused]] const Value& value) {
        if constexpr (Kinds::Optional<Value>) {
            // An optional holding 7 hashes like a plain 7, and an empty one gives 0.
            return value ? HashOf(*value) : 0;
        } else if constexpr (!Kinds::Pointer<Value> && std::is_default_constructible_v<std::hash<Value>>) {
            return std::hash<Value>{}(value);
        } else {
            return 0;
        }
    }

    // Looked up once, when the layout is built, and not for each record.
    const BaseDataTypeOf<T>& _dataType = BaseLibrary::GetValue<T>();
};

}  // namespace Halvor::ByteParser::DataTypes
