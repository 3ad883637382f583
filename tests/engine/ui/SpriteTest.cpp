/*
 * Checks that Sprite::Import takes size and border only from the root svg element and refuses
 * unusable ones with AssetError.
 */
#include <gtest/gtest.h>

#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

std::shared_ptr<Sprite> Imported(const char* svg) {
    return std::static_pointer_cast<Sprite>(Sprite::Import(svg));
}

TEST(Sprite, ReadsSizeAndBorderFromTheRootAlone) {
    const auto sprite = Imported("<svg stroke-width='9' width='64.5px'\nheight=\"32\" data-border=\"1 2 3 4\"/>");
    EXPECT_EQ(sprite->Size, Vector2(64.5F, 32));
    EXPECT_EQ(sprite->Border.Total(), Vector2(4, 6));

    // In the last case the left and right borders of 2 use up the whole width of 4.
    for (const char* bad :
         {"", "<svg><rect width='4' height='4'/></svg>", "<svg width='4' height='0'/>",
          "<svg width='4' height='4' data-border='1 1'/>", "<svg width='4' height='4' data-border='2 0 2 0'/>"}) {
        EXPECT_THROW(Imported(bad), AssetError) << bad;
    }
}

}  // namespace
}  // namespace Engine
