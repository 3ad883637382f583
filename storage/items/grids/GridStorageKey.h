#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "dataformat/contract/OwnValue.h"
#include "storage/items/StorageKey.h"

namespace Halvor::Storage::Items::Grids {

/// The key of a grid's own item: the one byte that the grid states.
class GridStorageKey final : public StorageKey, public Interfaces::Items::Grids::IGridStorageKey {
public:
    GridStorageKey(uint8_t gridKey, uint8_t gridPrimaryKeyLength)
        : StorageKey(ByteList{gridKey}), _gridKey(gridKey), _gridPrimaryKeyLength(gridPrimaryKeyLength) {}

    /// Takes the bytes as they are, and reports 0 for both properties.
    explicit GridStorageKey(ByteList bytes = {}) : StorageKey(std::move(bytes)) {}

    uint8_t GridKey() const override { return _gridKey; }
    uint8_t GridPrimaryKeyLength() const override { return _gridPrimaryKeyLength; }

private:
    uint8_t _gridKey = 0;
    uint8_t _gridPrimaryKeyLength = 0;
};

/// The key of a row: its grid's byte, and then `bytes`, which stand for the inner key.
template <class T>
class GridRowStorageKey final : public StorageKeyOf<T>, public Interfaces::Items::Grids::IGridRowStorageKey {
public:
    GridRowStorageKey(uint8_t innerKeyLength, T innerKey, uint8_t gridKey, const ByteList& bytes)
        : StorageKeyOf<T>(StorageKey(gridKey, bytes), std::move(innerKey)), _gridPrimaryKeyLength(innerKeyLength) {}

    /// Takes the bytes as they are, with a default inner key and a length of 0.
    explicit GridRowStorageKey(ByteList bytes = {}) : StorageKeyOf<T>(StorageKey(std::move(bytes))) {}

    uint8_t GridPrimaryKeyLength() const override { return _gridPrimaryKeyLength; }
    std::string ToViewString() const override { return ByteParser::OwnValue::Text(this->InnerKey()); }

private:
    uint8_t _gridPrimaryKeyLength = 0;
};

}  // namespace Halvor::Storage::Items::Grids
