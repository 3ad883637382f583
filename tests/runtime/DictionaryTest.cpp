/*
 * Fills a dictionary and empties it from the front, looking up every remaining key after each
 * removal.
 */
#include <gtest/gtest.h>

#include "runtime/Dictionary.h"

namespace {

TEST(Dictionary, KeepsOrderAndFindsKeysAsItGrowsAndShrinks) {
    Dictionary<std::string, int> map;
    // Added from 40 down to 1, so the oldest entry has the highest number. Removing 40 must leave
    // 39 in front, and so on until only 1 remains.
    for (int i = 40; i > 0; --i) map.Add(std::to_string(i), i);
    EXPECT_THROW(map.Add("7", 0), DuplicateKeyError);
    for (int removed = 40; removed > 1; --removed) {
        ASSERT_TRUE(map.Remove(std::to_string(removed)));
        EXPECT_THROW(map.At(std::to_string(removed)), KeyNotFoundError);
        EXPECT_EQ(map.begin()->second, removed - 1);
        for (int i = 1; i < removed; ++i) ASSERT_EQ(map.At(std::to_string(i)), i);
    }
}

}  // namespace
