/*
 * Sets, clears and tests single bits, and packs small integers into larger ones and back. The
 * unpacking functions undo the packing ones, part for part in the same order. All of it can run at
 * compile time.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

/// Bits, and small numbers packed into larger ones with the first in the highest place.
namespace Halvor::Common::CustomMask {

template <class T>
concept Mask = std::integral<T> && (sizeof(T) == 4 || sizeof(T) == 8);

/// Bit indexes are taken modulo the width of T.
template <Mask T>
constexpr T SetBit(T value, int bitIndex) {
    // The shift is done unsigned so that it can reach the sign bit. A negative index wraps round,
    // so -1 means the highest bit.
    return value | static_cast<T>(std::make_unsigned_t<T>{1} << (static_cast<unsigned>(bitIndex) % (8 * sizeof(T))));
}

template <Mask T>
constexpr T UnsetBit(T value, int bitIndex) {
    return value & ~SetBit(T{0}, bitIndex);
}

template <Mask T>
constexpr bool BitIsSet(T value, int bitIndex) {
    // Setting a bit that is already set changes nothing.
    return SetBit(value, bitIndex) == value;
}

constexpr int16_t ByteByteToShort(uint8_t b, uint8_t b1) {
    // The first byte carries the sign: 255 and 56 make 0xFF38, which is -200.
    return static_cast<int16_t>(b << 8 | b1);
}

constexpr int32_t ByteByteByteByteToInt(uint8_t b, uint8_t b1, uint8_t b2, uint8_t b3) {
    return b << 24 | b1 << 16 | b2 << 8 | b3;
}

constexpr int64_t ShortShortShortShortToLong(int16_t s, int16_t s1, int16_t s2, int16_t s3) {
    // Going through the unsigned type keeps the upper bits 0. A negative part would otherwise fill
    // the places above it with ones and overwrite the parts before it.
    const auto bits = [](int16_t part) -> int64_t { return static_cast<uint16_t>(part); };
    return bits(s) << 48 | bits(s1) << 32 | bits(s2) << 16 | bits(s3);
}

constexpr void ShortToByteByte(int16_t value, uint8_t& b1, uint8_t& b2) {
    // The casts keep the lowest eight bits, so -200 splits into 255 and 56 again.
    b1 = static_cast<uint8_t>(value >> 8);
    b2 = static_cast<uint8_t>(value);
}

constexpr void IntToByteByteByteByte(int32_t value, uint8_t& b, uint8_t& b1, uint8_t& b2, uint8_t& b3) {
    ShortToByteByte(static_cast<int16_t>(value >> 16), b, b1);
    ShortToByteByte(static_cast<int16_t>(value), b2, b3);
}

constexpr void LongToShortShortShortShort(int64_t value, int16_t& b, int16_t& b1, int16_t& b2, int16_t& b3) {
    b = static_cast<int16_t>(value >> 48);
    b1 = static_cast<int16_t>(value >> 32);
    b2 = static_cast<int16_t>(value >> 16);
    b3 = static_cast<int16_t>(value);
}

}  // namespace Halvor::Common::CustomMask
