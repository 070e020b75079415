// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/DesktopBackdrop.h"

#include "pictures/testing/SkinRig.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace corvandel::pictures {
namespace {

using testing::SkinRig;

// Draws the desktop backdrop on a started skin rig and checks which pattern it may pick, where the
// result goes and when its pixels are used again. DrawDesktopBackdrop picks a kind, paints it from
// a tile onto the surface of Form3 and makes the result the picture of Form1. Each test calls
// startUp with a colour set before the first backdrop.
TEST(DesktopBackdropTest, NeverTheTablesTheCardAreasOrTheDecksPattern)
{
    SkinRig rig;
    rig.startUp(ColourSet::Blue);
    std::set<std::string> kinds;
    // The kind varies from draw to draw, so a single one could pass by luck; forty also give
    // enough kinds for the count below.
    for (int draw = 0; draw < 40; ++draw) {
        rig.skin.DrawDesktopBackdrop();
        const std::string kind = rig.services.backdropKind;
        EXPECT_NE(kind, rig.skin.state().TableBackgroundKind);
        EXPECT_NE(kind, rig.skin.state().CardAreaKind);
        EXPECT_NE(kind, rig.skin.state().deckBackdropKind);
        EXPECT_NE(kind, "Plaid");
        kinds.insert(kind);
    }
    EXPECT_GE(kinds.size(), 6U);
    // One switch for each backdrop: the count would differ from 40 if a draw skipped it or
    // start-up added one.
    EXPECT_EQ(rig.services.decorationSwitchesByBackdrop, 40);
}

TEST(DesktopBackdropTest, TheBackdropBecomesTheMainWindowsBackground)
{
    SkinRig rig;
    rig.startUp(ColourSet::Pink);
    rig.skin.DrawDesktopBackdrop();

    const windows::Form3& backdrop = rig.form3;
    EXPECT_EQ(backdrop.width().pixels(), forms::Pixels {1024});
    EXPECT_EQ(backdrop.height().pixels(), forms::Pixels {768});
    EXPECT_FALSE(backdrop.surface().isBlank());
    EXPECT_FALSE(backdrop.backdrop.PixSoorce.visible());
    ASSERT_NE(rig.form1.picture(), nullptr);
    EXPECT_EQ(rig.form1.picture()->width(), forms::Pixels {1024});
    const forms::PicturePtr& tile = backdrop.backdrop.PixSoorce.picture();
    ASSERT_NE(tile, nullptr);
    // The tile's top-left pixel lies at the top-left of the background.
    EXPECT_EQ(rig.form1.picture()->image().pixelColor(0, 0), tile->image().pixelColor(0, 0));
}

// A new backdrop is a new picture, drawn over the pixels of the last one once nothing else
// holds them: a screen of new pixels costs a page fault per 4 KB at every skin.
TEST(DesktopBackdropTest, NextBackdropTakesTheLastOnesPixelsWhenNobodyHoldsThem)
{
    SkinRig rig;
    rig.startUp(ColourSet::Gold);
    rig.skin.DrawDesktopBackdrop();
    // A plain pointer, because a second PicturePtr would hold the picture and so prevent the reuse
    // under test. After the next draw just the saved address and format are compared; this pointer
    // isn't followed again.
    const forms::Picture* first = rig.form1.picture().get();
    const uchar* firstPixels = first->image().constBits();
    const QImage::Format firstFormat = first->image().format();

    rig.skin.DrawDesktopBackdrop();

    const forms::PicturePtr& next = rig.form1.picture();
    ASSERT_NE(next, nullptr);
    ASSERT_EQ(next->image().format(), firstFormat) << "a pattern of another format is new";
    EXPECT_EQ(next->image().constBits(), firstPixels);
    const forms::PicturePtr& tile = rig.form3.backdrop.PixSoorce.picture();
    EXPECT_EQ(next->image().pixelColor(0, 0), tile->image().pixelColor(0, 0));
    EXPECT_EQ(rig.form3.surface().image().constBits(), firstPixels);
}

TEST(DesktopBackdropTest, LastBackdropThatIsStillHeldKeepsItsPixels)
{
    SkinRig rig;
    rig.startUp(ColourSet::Gold);
    rig.skin.DrawDesktopBackdrop();
    const forms::PicturePtr held = rig.form1.picture();
    // A deep copy, since an ordinary QImage copy shares the pixels and would itself count as
    // another holder.
    const QImage before = held->image().copy();

    rig.skin.DrawDesktopBackdrop();

    EXPECT_NE(rig.form1.picture(), held);
    EXPECT_NE(rig.form1.picture()->image().constBits(), held->image().constBits());
    EXPECT_EQ(held->image(), before);
}

} // namespace
} // namespace corvandel::pictures
