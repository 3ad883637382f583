#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/Errors.h"

namespace detail {

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::convertible_to<Key, std::string_view>) {
        return " '" + std::string(key) + "'";
    } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
        return " " + std::to_string(static_cast<long long>(key));
    } else {
        return "";
    }
}

}  // namespace detail

/// A map that keeps its entries in the order of insertion. Adding or removing one invalidates references to values.
/// Small maps are searched in place; larger ones build a hash index when their key type can be hashed.
template <class Key, class Value>
class Dictionary {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    Dictionary() = default;
    Dictionary(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Add(key, value);
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    /// Keys must not be changed through these.
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

    void Reserve(size_t count) { _entries.reserve(count); }

    bool Contains(const Key& key) const { return PositionOf(key) < size(); }

    /// The value under `key`, or null.
    const Value* Find(const Key& key) const {
        const size_t position = PositionOf(key);
        return position < size() ? &_entries[position].second : nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Fails with `KeyNotFoundError`.
    const Value& At(const Key& key) const {
        const Value* value = Find(key);
        if (!value) throw KeyNotFoundError("The key" + detail::KeyText(key) + " is not in the dictionary.");
        return *value;
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// The value under `key`, added as a default value when missing.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : Append(Key(key), Value{});
    }

    /// Fails with `DuplicateKeyError`.
    Value& Add(Key key, Value value) {
        if (Contains(key)) throw DuplicateKeyError("The key" + detail::KeyText(key) + " has already been added.");
        return Append(std::move(key), std::move(value));
    }

    /// False, and nothing changes, when the key is taken.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) return false;
        Append(std::move(key), std::move(value));
        return true;
    }

    bool Remove(const Key& key) {
        const size_t position = PositionOf(key);
        if (position == size()) return false;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        _index.clear();
        UpdateIndex();
        return true;
    }

    void Clear() {
        _entries.clear();
        _index.clear();
    }

    /// The same entries in the same order.
    friend bool operator==(const Dictionary& left, const Dictionary& right)
        requires std::equality_comparable<Value>
    {
        return left._entries == right._entries;
    }

private:
    static constexpr size_t SearchedInPlace = 16;
    static constexpr bool Hashable = std::is_default_constructible_v<std::hash<Key>>;

    size_t PositionOf(const Key& key) const {
        if constexpr (Hashable) {
            if (!_index.empty()) {
                for (auto [at, last] = _index.equal_range(std::hash<Key>{}(key)); at != last; ++at) {
                    if (_entries[at->second].first == key) return at->second;
                }
                return size();
            }
        }
        size_t position = 0;
        while (position < size() && !(_entries[position].first == key)) ++position;
        return position;
    }

    Value& Append(Key&& key, Value&& value) {
        _entries.emplace_back(std::move(key), std::move(value));
        UpdateIndex();
        return _entries.back().second;
    }

    void UpdateIndex() {
        if constexpr (Hashable) {
            if (size() <= SearchedInPlace) return;
            for (size_t i = _index.size(); i < size(); ++i) _index.emplace(std::hash<Key>{}(_entries[i].first), i);
        }
    }

    std::vector<value_type> _entries;
    std::unordered_multimap<size_t, size_t> _index;  // From the hash of a key to its position.
};
