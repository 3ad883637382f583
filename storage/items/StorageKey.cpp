/*
 * Keeps a key as bytes and converts between them and a number, low byte first. Hash and text go
 * through the number, and so fail for more than eight bytes.
 */
#include "storage/items/StorageKey.h"

#include <typeinfo>

#include <fmt/format.h>

namespace Halvor::Storage::Items {

StorageKey::StorageKey(int64_t key) : _bytes(KeyToBytes(key)) {}

StorageKey::StorageKey(ByteList bytes) : _bytes(std::move(bytes)) {}

StorageKey::StorageKey(uint8_t outerKey, const ByteList& bytes) : _bytes(bytes) {
    // In front, the outer byte is the lowest of the number: 2 before {1} gives 2 + 256 = 258.
    _bytes.insert(_bytes.begin(), outerKey);
}

StorageKey::StorageKey(const IStorageKey& key, const ByteList& bytes) {
    const auto* outer = dynamic_cast<const StorageKey*>(&key);
    if (!outer) throw InvalidCastError("Only a StorageKey can be extended.");
    _bytes = outer->_bytes;
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

ByteList StorageKey::KeyToBytes(int64_t key) {
    ByteList bytes;
    // Unsigned, so that the shift brings in zeros and the loop ends for negative keys too: 258
    // gives {2, 1}, and -1 eight bytes of 255.
    for (auto rest = static_cast<uint64_t>(key); rest != 0; rest >>= 8) bytes.push_back(static_cast<uint8_t>(rest));
    return bytes;
}

int64_t StorageKey::Key() const {
    if (_bytes.size() > sizeof(int64_t)) throw Error("Length more 8 it is " + std::to_string(_bytes.size()));
    uint64_t key = 0;
    for (size_t i = 0; i < _bytes.size(); ++i) key |= uint64_t{_bytes[i]} << (8 * i);
    return static_cast<int64_t>(key);
}

std::string StorageKey::ToStringFull() const {
    return fmt::format("Key = {0}, bytes=[{1}]", Key(), fmt::join(_bytes, ", "));
}

std::string StorageKey::ToString() const {
    return std::to_string(Key());
}

bool StorageKey::operator==(const StorageKey& other) const {
    // An object equals itself even when it has too many bytes for a number.
    return this == &other || (typeid(*this) == typeid(other) && Key() == other.Key());
}

int32_t StorageKey::Hash() const {
    return static_cast<int32_t>(Key() ^ Key() >> 32);
}

}  // namespace Halvor::Storage::Items
