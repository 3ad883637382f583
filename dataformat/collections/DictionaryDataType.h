#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "dataformat/collections/BaseCollectionDataType.h"
#include "dataformat/contract/InnerDataType.h"
#include "dataformat/contract/TextPieces.h"

namespace Halvor::ByteParser::DataTypes::Generic {

/// A count prefix, then each key and its value in the dictionary's order. The text has one "key:value" a line.
/// Of a key that comes twice, the first value counts. T is a `Dictionary`.
template <class T>
class DictionaryDataType : public BaseCollectionDataType<T> {
    using Key = typename T::key_type;
    using Value = typename T::mapped_type;

public:
    DictionaryDataType() = default;

    void WriteData(BinaryWriter& writer, const T& data) const override {
        DataTypesSize::WriteSize(writer, data.size());
        for (const auto& [key, value] : data) {
            _keyDataType.WriteElement(writer, key);
            _valueDataType.WriteElement(writer, value);
        }
    }

    T CustomParse(std::string_view value) const override {
        T dictionary;
        for (const std::string_view line : TextPieces::Split(value, this->CustomParseSplitChars())) {
            const TextPieces::Pieces pieces = TextPieces::Split(line, ":");
            if (pieces.size() < 2) continue;
            Key key = ParsePiece(_keyDataType, pieces[0]);
            if (Kinds::IsNull(key) && IsStrong()) continue;
            RequireKey(key);
            if (!dictionary.Contains(key)) dictionary.Add(std::move(key), ParsePiece(_valueDataType, pieces[1]));
        }
        return dictionary;
    }

    /// The order of the entries does not matter.
    bool IsObjectsChanged(const T& oldObj, const T& newObj) const override {
        if (oldObj.size() != newObj.size()) return true;
        for (const auto& [key, before] : oldObj) {
            const Value* after = newObj.Find(key);
            if (!after || _valueDataType.IsObjectsChanged(before, *after)) return true;
        }
        return false;
    }

protected:
    /// A strong dictionary does not take a piece "-" for a default, and skips a line whose key is null.
    virtual bool IsStrong() const { return false; }

    T Read(BinaryReader& reader) const override {
        const size_t count = DataTypesSize::ReadElementCount(reader);
        T dictionary;
        dictionary.Reserve(std::min(count, reader.Remaining()));
        for (size_t i = 0; i < count; ++i) {
            const size_t start = reader.Position();
            const bool isNew = dictionary.TryAdd(ReadKey(reader), Value());
            Value value = _valueDataType.ReadData(reader);
            if (isNew) std::prev(dictionary.end())->second = std::move(value);
            if (reader.Position() == start) break;  // The data has run out, and every further entry would be this one.
        }
        return dictionary;
    }

    std::string_view ToViewStringSeparator() const override { return "\r\n"; }

    std::string ToCustomString(const T& data, std::string_view separator) const override {
        std::string text;
        for (const auto& [key, value] : data) {
            text.append(_keyDataType.ToViewString(key)).append(":");
            text.append(_valueDataType.ToViewString(value)).append(separator);
        }
        return text;
    }

private:
    static void RequireKey(const Key& key) {
        if (Kinds::IsNull(key)) throw ArgumentNullError("key");
    }

    Key ReadKey(BinaryReader& reader) const {
        Key key = _keyDataType.ReadData(reader);
        RequireKey(key);
        return key;
    }

    template <class Piece>
    Piece ParsePiece(const BaseDataTypeOf<Piece>& dataType, std::string_view text) const {
        return IsStrong() ? dataType.CustomParse(text) : dataType.ParseValue(text);
    }

    const BaseDataTypeOf<Key>& _keyDataType = BaseLibrary::GetValue<Key>();
    const BaseDataTypeOf<Value>& _valueDataType = BaseLibrary::GetValue<Value>();
};

/// What the registry makes for a `Dictionary`.
template <class TKey, class TValue>
class DictionaryStrongDataType final : public DictionaryDataType<Dictionary<TKey, TValue>> {
protected:
    bool IsStrong() const override { return true; }
};

}  // namespace Halvor::ByteParser::DataTypes::Generic
