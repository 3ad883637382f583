/*
 * Checks that memory freed by the program leaves its resident size. Many small blocks are filled
 * and freed, and the size is compared before and after the heap is told to give back what it
 * holds.
 */
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/ProcessMemory.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NUBREL_OWN_HEAP 1
#endif
#endif
#ifdef __SANITIZE_ADDRESS__
#define NUBREL_OWN_HEAP 1
#endif

namespace {

TEST(ProcessMemory, WhatTheHeapHoldsFreeGoesBackToTheSystem) {
#ifdef NUBREL_OWN_HEAP
    GTEST_SKIP() << "The sanitizer's heap keeps what is freed for a while, to catch late uses.";
#endif
    constexpr size_t Block = 1000;
    std::vector<std::unique_ptr<char[]>> blocks(64 * 1024);
    for (auto& block : blocks) {
        block = std::make_unique_for_overwrite<char[]>(Block);
        // Writing to the blocks makes their pages resident; memory merely allocated might not
        // count.
        std::memset(block.get(), 1, Block);
    }
    // The newest block stays, so that the heap cannot simply shrink from its end.
    const std::unique_ptr<char[]> last = std::move(blocks.back());
    blocks.clear();

    const int64_t held = ProcessMemory::ResidentBytes().value();
    ProcessMemory::ReturnFreed();
    // The blocks came to 65,536 times 1000 bytes, about 62 MiB. Asking for a drop of 32 MiB leaves
    // room for what the heap keeps.
    EXPECT_LT(ProcessMemory::ResidentBytes().value(), held - (32 << 20));
}

}  // namespace
