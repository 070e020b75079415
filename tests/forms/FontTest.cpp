// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Font.h"

#include <gtest/gtest.h>

namespace corvandel::forms {
namespace {

// Checks that requested face names, in any letter case, map to installed families and that point
// sizes become pixel sizes.
TEST(Font, NamedFacesMapToTheirLiberationTwins)
{
    EXPECT_EQ(installedFamilyFor("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(installedFamilyFor("arial"), "Liberation Sans");
    EXPECT_EQ(installedFamilyFor("Courier New"), "Liberation Mono");
    EXPECT_EQ(installedFamilyFor("MS Sans Serif"), "Liberation Sans");
    EXPECT_EQ(installedFamilyFor("MS Serif"), "Liberation Serif");
}

TEST(Font, SizeInPointsPaintsAtNinetySixDotsPerInch)
{
    const QFont font = toQFont(Font {"Arial", 9, true, true, false});
    // A point is 1/72 inch, so 9 points at 96 dots per inch are 9 * 96 / 72 = 12 pixels.
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(font.underline());
}

} // namespace
} // namespace corvandel::forms
