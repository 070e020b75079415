// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureTargetKey.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace corvandel::pictures {
namespace {

// Checks the table of picture keys and the exact lookup in it: its size, its case-sensitive
// matching, the keys that share a slot and those with no fallback resource. The tests only read
// the table, so they can run in any order.
TEST(PictureTargetKeyTest, FortyFourDistinctKeys)
{
    std::set<std::string_view> keys;
    for (const PictureTargetKey& key : pictureTargetKeys()) {
        keys.insert(key.key);
    }
    // The set drops duplicates, so both counts being 44 proves that no key occurs twice.
    EXPECT_EQ(keys.size(), 44U);
    EXPECT_EQ(pictureTargetKeys().size(), 44U);
}

TEST(PictureTargetKeyTest, KeysMatchExactlyWithLetterCase)
{
    const auto board = findPictureTargetKey("Boardpix");
    // Stops the test here when the key is not found, since the next lines dereference the
    // optional.
    ASSERT_TRUE(board.has_value());
    EXPECT_EQ(board->slot, PictureSlot::ImageBoard1);
    EXPECT_EQ(board->fallbackResource, "BOARDSPIX1-121");

    EXPECT_FALSE(findPictureTargetKey("boardpix").has_value());
    EXPECT_FALSE(findPictureTargetKey("BOARDPIX").has_value());
    EXPECT_FALSE(findPictureTargetKey("").has_value());
}

TEST(PictureTargetKeyTest, SharedSlotsAndKeysWithoutFallback)
{
    EXPECT_EQ(findPictureTargetKey("OOB-pic")->slot, findPictureTargetKey("SBB-pic")->slot);
    EXPECT_EQ(findPictureTargetKey("PTSPlayer")->slot, findPictureTargetKey("WinnerPixPYR")->slot);
    EXPECT_EQ(findPictureTargetKey("XHandPC")->slot, PictureSlot::ImgPtsTotalPC);

    std::set<std::string_view> withoutFallback;
    for (const PictureTargetKey& key : pictureTargetKeys()) {
        if (key.fallbackResource.empty()) {
            withoutFallback.insert(key.key);
        }
    }
    // Compares the whole set, so a key that gains or loses its fallback fails here, not just a
    // change in the number of such keys.
    EXPECT_EQ(withoutFallback,
        (std::set<std::string_view> {"Form2About", "WinnerPixPC", "WinnerPixPYR"}));
}

} // namespace
} // namespace corvandel::pictures
