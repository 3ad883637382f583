/*
 * Turns a record into bytes, text or a hash and back by walking its members in ascending `Order`.
 * `Of` builds one layout per type and shares it; building checks the declarations, so the other
 * methods can rely on them. `Write` and `Read` branch into two formats that must mirror each other
 * step by step: a class record says which members are present and how long they are, while a
 * struct record relies on every member being there.
 */
#include "dataformat/records/RecordLayout.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include <fmt/core.h>

#include "dataformat/InternalLog.h"
#include "dataformat/contract/TextPieces.h"
#include "dataformat/records/IBaseDTOExt.h"
#include "dataformat/wire/DataTypeMask.h"
#include "dataformat/wire/DataTypesSize.h"

namespace Halvor::ByteParser::DataTypes {

const RecordLayout& RecordLayout::Of(const TypeInfo& type) {
    static std::mutex layoutsLock;
    static auto* const layouts = new std::map<const TypeInfo*, RecordLayout>;  // Like data types, never destroyed.

    std::unique_lock lock(layoutsLock);
    if (const auto found = layouts->find(&type); found != layouts->end()) return found->second;
    lock.unlock();  // Members that are records come back here.
    RecordLayout layout(type);
    lock.lock();
    // Two threads may have built the same layout meanwhile. The first one stored wins and the
    // other is dropped, so all callers share one object. Map entries do not move, which keeps the
    // returned references valid.
    return layouts->try_emplace(&type, std::move(layout)).first->second;
}

RecordLayout::RecordLayout(const TypeInfo& type)
    : _type(type), _isStruct(type.Attributes.Find<StructRecord>() != nullptr) {
    // Lets 0 be the first valid order. Orders 0, 1, 1 fail at the third member, since 1 is not
    // above 1.
    int previousOrder = -1;
    for (const auto& property : IBaseDTOExt::GetCachedPropertiesByDataMemberAttribute(type)) {
        const DataMember& attribute = property.AttributeT();
        const MemberInfo& info = property.PropertyInfo();
        // The factory was stored where the member's C++ type was still known; calling it here
        // brings that type back.
        const auto create = info.Attributes.Find<RecordMember::Factory>()->Create;
        const RecordMember& member = *_members.emplace_back(create(type, info, attribute.IsRequired));
        if (attribute.Order <= previousOrder) Refuse(member, "needs an order of its own, zero or more.");
        if (_isStruct && !attribute.IsRequired) {
            throw InvalidOperationError("Struct property " + info.Name + " must be required and must have a value.");
        }
        previousOrder = attribute.Order;
    }
    // `PropertiesCount` returns a single byte, so 255 members pass and 256 do not.
    if (_members.size() > UINT8_MAX) throw InvalidOperationError("Type: '" + type.Name + "' has too many members.");
    if (_isStruct && _members.empty()) {
        throw InvalidOperationError("Struct by type: " + type.Name + ", has not properties with DataMember attribute.");
    }
}

void RecordLayout::Write(BinaryWriter& writer, const void* record) const {
    const Nesting nesting(writer);
    const size_t start = writer.Length();
    try {
        _isStruct ? WriteStruct(writer, record) : WriteClass(writer, record);
    } catch (...) {
        // Removes a half-written mask or body, so a caller that catches the error can go on with
        // the same writer.
        writer.Truncate(start);
        throw;
    }
}

void RecordLayout::WriteClass(BinaryWriter& writer, const void* record) const {
    const size_t maskStart = writer.Length();
    const size_t maskLength = DataTypeMask::WriteEmpty(writer, _members.size());
    // Without members there is no length either; `ReadClass` stops at the same point.
    if (_members.empty()) return;

    // The body goes straight to its place behind the shortest prefix, and moves up if it turns out to need a longer.
    writer.Extend(DataTypesSize::ShortestPrefix);
    const size_t bodyStart = writer.Length();
    size_t flag = 0;
    for (const auto& member : _members) {
        if (member->Write(writer, record)) {
            // The mask is found again by its offset each time, because writing members appends to
            // the same writer.
            DataTypeMask::Set(writer.Written().subspan(maskStart, maskLength), flag);
        } else if (member->IsRequired()) {
            Refuse(*member, "is required and must have a value.");
        }
        // Counts absent members too, so a flag always belongs to the same member: with the second
        // of three absent, flags 0 and 2 are set.
        ++flag;
    }

    const size_t bodyLength = writer.Length() - bodyStart;
    if (const size_t shift = DataTypesSize::BytesCountForSize(bodyLength) - DataTypesSize::ShortestPrefix) {
        // `Extend` returns the start of the added bytes, which is the old end of the body. For a
        // 300-byte body and a shift of 1, going back 300 gives the body's start, and all of it
        // moves up by one byte. The ranges overlap, hence `memmove`.
        uint8_t* const body = writer.Extend(shift) - bodyLength;
        std::memmove(body + shift, body, bodyLength);
    }
    // Possible only now that the length is known; it fills the gap between mask and body.
    DataTypesSize::PutSize(&writer.Written()[maskStart + maskLength], bodyLength);
}

void RecordLayout::WriteStruct(BinaryWriter& writer, const void* record) const {
    for (const auto& member : _members) {
        // With no mask to mark a gap, a skipped member would make the reader take the next
        // member's bytes for it.
        if (!member->Write(writer, record)) {
            throw InvalidOperationError("Property " + member->Name() + " is required and must have a value.");
        }
    }
}

void RecordLayout::Read(BinaryReader& reader, void* record) const {
    const Nesting nesting(reader);
    if (!_isStruct) return ReadClass(reader, record);
    for (const auto& member : _members) member->Read(reader, record);
}

void RecordLayout::ReadClass(BinaryReader& reader, void* record) const {
    const DataTypeMask mask(reader);
    if (_members.empty()) return;

    const int64_t bodyLength = DataTypesSize::ReadSize(reader);
    // Counted from behind the length prefix. With position 10 and length 20 the end is 30: members
    // that stop at 24 are followed by a skip of 6 bytes, while a stop at 33 is logged and the
    // reader stays there.
    const int64_t bodyEnd = static_cast<int64_t>(reader.Position()) + bodyLength;
    size_t flag = 0;
    for (const auto& member : _members) {
        if (mask.Has(flag++)) {
            member->Read(reader, record);
        } else if (member->IsRequired()) {
            Refuse(*member, "must have a value.");
        } else {
            // Otherwise a value set by the record's constructor would pass for a stored one.
            member->Clear(record);
        }
    }

    // Compares signed with unsigned by value, so a negative end counts as overrun and never
    // reaches the cast below.
    if (std::cmp_greater(reader.Position(), bodyEnd)) return LogOverrun();
    reader.Seek(static_cast<size_t>(bodyEnd));  // Past any members that a later version of the record added.
}

void RecordLayout::Clear(void* record) const {
    for (const auto& member : _members) member->Clear(record);
}

void RecordLayout::SetDefaults(void* record) const {
    for (const auto& member : _members) member->SetDefault(record);
}

std::string RecordLayout::ToViewString(const void* record) const {
    std::string text;
    for (const auto& member : _members) {
        if (member != _members.front()) text += ',';
        text += member->ToViewString(record);
    }
    return text;
}

void RecordLayout::Parse(std::string_view text, void* record) const {
    const TextPieces::Pieces pieces = TextPieces::Split(text, ",");
    // Too few pieces fail with `OutOfRangeError` after the earlier members have been set; surplus
    // pieces are ignored.
    for (size_t i = 0; i < _members.size(); ++i) _members[i]->Parse(TextPieces::At(pieces, i), record);
}

bool RecordLayout::Equal(const void* left, const void* right) const {
    return std::ranges::none_of(_members, [&](const auto& member) { return member->IsChanged(left, right); });
}

int32_t RecordLayout::Hash(const void* record) const {
    size_t hash = 0;
    for (const auto& member : _members) hash ^= member->Hash(record);
    // Keeps the low 32 bits where `size_t` is wider.
    return static_cast<int32_t>(hash);
}

void RecordLayout::Refuse(const RecordMember& member, std::string_view reason) const {
    throw InvalidOperationError(fmt::format("Type: '{0}', property: '{1}' {2}", _type.Name, member.Name(), reason));
}

void RecordLayout::LogOverrun() const {
    InternalLog::Log().ByLevel(
        Logger::LogLevel::Error,
        "'{0} Read(BinaryReader reader)': 'BinaryReader reader' read more data than the size of data type",
        _type.FullName);
}

}  // namespace Halvor::ByteParser::DataTypes
