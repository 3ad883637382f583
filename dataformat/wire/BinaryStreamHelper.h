#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "dataformat/wire/BinaryReader.h"
#include "dataformat/wire/BinaryWriter.h"
#include "dataformat/wire/ObjectPool.h"

namespace Halvor::ByteParser::Pools {

/// The writers of the whole process. Readers need no pool, as they only look at the caller's bytes.
ObjectPool<BinaryWriter>& BinaryWriterStreamPool();

namespace BinaryStreamHelper {

/// The bytes from `offset` on. Fails with `OutOfRangeError` for an offset before them or beyond their end.
ByteSpan From(ByteSpan bytes, int64_t offset);

/// Everything that `action` writes to a pooled writer.
template <class Action>
Bytes Write(const Action& action) {
    std::unique_ptr<BinaryWriter> writer = BinaryWriterStreamPool().GetObject();
    action(*writer);
    Bytes bytes = writer->ToArray();
    BinaryWriterStreamPool().PutObject(std::move(writer));
    return bytes;
}

/// What `action` reads from the bytes.
template <class Action>
auto Read(ByteSpan bytes, const Action& action) {
    BinaryReader reader(bytes);
    return action(reader);
}

/// What `action` reads from `offset` on, and how many bytes it consumed.
template <class Action>
auto Read(ByteSpan bytes, const Action& action, int64_t offset) {
    BinaryReader reader(From(bytes, offset));
    auto value = action(reader);
    return std::pair(std::move(value), static_cast<int64_t>(reader.Position()));
}

}  // namespace BinaryStreamHelper
}  // namespace Halvor::ByteParser::Pools
