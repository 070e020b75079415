// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/BackdropKinds.h"

#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace corvandel::pictures {
namespace {

using windows::Form3Backdrop;

// Tests which backdrop kinds may surround the play area and how one is drawn from them. Kinds
// already shown by the table, the card area or the deck are removed first, and a single roll then
// picks from what is left. Tubes need a second roll for their direction.
TEST(BackdropKindsTest, TheTablesAndTheCardAreasKindsAreLeftOut)
{
    const std::vector<std::string_view> kinds = allowedBackdropKinds({"Velour", "Marble", ""});
    EXPECT_EQ(kinds.size(), 8U);
    EXPECT_EQ(std::ranges::count(kinds, "Velour"), 0);
    EXPECT_EQ(std::ranges::count(kinds, "Marble"), 0);
    // Plaid is not one of the ten backdrop kinds, so naming it removes nothing and the full list
    // remains.
    EXPECT_EQ(allowedBackdropKinds({"Plaid", "Plaid", ""}).size(), 10U);
    EXPECT_EQ(allowedBackdropKinds({"Tubes", "NewThatch", ""}).size(), 8U);
}

// The deck's pattern is left out too: around the play area it would look like a hole through the
// table.
TEST(BackdropKindsTest, TheDecksKindIsLeftOut)
{
    const std::vector<std::string_view> kinds =
        allowedBackdropKinds({"Velour", "Marble", "Tessel"});
    EXPECT_EQ(kinds.size(), 7U);
    EXPECT_EQ(std::ranges::count(kinds, "Tessel"), 0);
    // Naming Tubes twice removes it once: ten kinds less Tubes and Marble leave eight.
    EXPECT_EQ(allowedBackdropKinds({"Tubes", "Marble", "Tubes"}).size(), 8U);
    EXPECT_EQ(allowedBackdropKinds({"Plaid", "4-Suits", "Velour"}).size(), 8U);
}

TEST(BackdropKindsTest, DrawsAmongTheAllowedKindsDirectly)
{
    corvandel::testing::ScriptedRandom random;
    // Without Velour and Marble, the eight kinds left are Thatch, Tessel, NewThatch, Shell-Fan,
    // Star-Neon, Casino, 4-Suits and Tubes.
    random.pushRoll(1, 8);
    // The second number is the size of the die, which must match the count of allowed kinds. The
    // first is a place in that list counted from 1, so 4 gives Shell-Fan.
    random.pushRoll(4, 8);
    random.pushRoll(7, 8);
    EXPECT_EQ(drawBackdropKind({"Velour", "Marble", ""}, random),
        (BackdropChoice {"Thatch", &Form3Backdrop::ImgisThatch}));
    EXPECT_EQ(drawBackdropKind({"Velour", "Marble", ""}, random),
        (BackdropChoice {"Shell-Fan", &Form3Backdrop::ImgisShellFan}));
    EXPECT_EQ(drawBackdropKind({"Velour", "Marble", ""}, random),
        (BackdropChoice {"4-Suits", &Form3Backdrop::Imgis4Suits}));
    // No roll may remain, which shows that each call took one roll and never drew again to avoid
    // an excluded kind.
    EXPECT_EQ(random.left(), 0U);
}

TEST(BackdropKindsTest, TubesAreHorizontalOrVerticalByASecondDraw)
{
    corvandel::testing::ScriptedRandom random;
    // All ten kinds are allowed here and Tubes comes last, so a 10 selects it.
    random.pushRoll(10, 10);
    // The direction is a roll of four. The 2 here gives horizontal and the 3 below vertical,
    // testing both sides of the change.
    random.pushRoll(2, 4);
    random.pushRoll(10, 10);
    random.pushRoll(3, 4);
    EXPECT_EQ(drawBackdropKind({"Plaid", "Plaid", ""}, random),
        (BackdropChoice {"Tubes", &Form3Backdrop::ImgisTubeHor}));
    EXPECT_EQ(drawBackdropKind({"Plaid", "Plaid", ""}, random),
        (BackdropChoice {"Tubes", &Form3Backdrop::ImgisTubeVert}));
}

} // namespace
} // namespace corvandel::pictures
