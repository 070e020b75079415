// SPDX-License-Identifier: GPL-3.0-or-later
// The backgrounds entry and the random backgrounds: the chooser after start-up, the refusal
// during a skin change, the forced 4-suits card areas of some casino tables, the chooser's
// automatic button, and a screen without a margin.

#include "pictures/Backgrounds.h"

#include "pictures/testing/SkinRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace corvandel::pictures {
namespace {

using enum ColourSet;
using testing::SkinRig;

// Clicks through the label's handler, so the wiring done by the start-up is tested along with the
// entry.
TEST(BackgroundsTest, AfterStartupTheEntryOpensTheChooser)
{
    SkinRig rig;
    rig.startUp(Blue);
    // Drops the sounds of the start-up, so that an empty list afterwards speaks for the click
    // alone.
    rig.services.sounds.clear();
    // The handler must be set before it is called.
    ASSERT_TRUE(rig.form1.options.LblBoardColor.onClick);
    rig.form1.options.LblBoardColor.onClick();
    EXPECT_EQ(rig.services.chooserOpenings, 1);
    // The main window is disabled while the chooser is open.
    EXPECT_FALSE(rig.form1.enabled());
    EXPECT_TRUE(rig.services.sounds.empty());
}

// The start window shows none of them: they are tiled when the game window first shows them.
TEST(BackgroundsTest, StartupLeavesTheBackgroundsItDrawsUntiledUntilTheyShow)
{
    SkinRig rig;
    rig.startUp(Green);
    const windows::Form1Table& table = rig.form1.table;
    const std::array backgrounds {
        &table.ImgBckPic, &table.ImgBackPyrCards, &table.ImgBackPCcards, &table.ImgBackDeck};
    // All four are checked before any is made, as image() in the loop below changes what made()
    // answers.
    for (const forms::Image* background : backgrounds) {
        ASSERT_NE(background->picture(), nullptr) << background->name();
        EXPECT_FALSE(background->picture()->made()) << background->name();
    }
    // Each is tiled once first needed, at its own size.
    for (const forms::Image* background : backgrounds) {
        // image() does the tiling here, and its size must equal the one the picture gave before it
        // had pixels.
        EXPECT_EQ(background->picture()->image().size(),
            QSize(background->picture()->width().value, background->picture()->height().value))
            << background->name();
    }
}

// Reaches the middle of a skin change through the duringMontretoi hook and clicks the backgrounds
// entry there. The click must leave no trace: no sound, no chooser and the same table background.
TEST(BackgroundsTest, TheEntryIsRefusedWhileASkinChangeRuns)
{
    SkinRig rig;
    rig.startUp(Blue);
    // Gives the window a known state, so that the check at the end shows the change left it
    // enabled.
    rig.form1.setEnabled(true);
    std::string pendingMeanwhile;
    std::string tableMeanwhile;
    rig.services.duringMontretoi = [&] {
        // Copied out of the hook, because the request is cleared by the time the click returns.
        // The later comparison also proves that the hook ran: otherwise the string would still be
        // empty.
        pendingMeanwhile = rig.skin.state().SkinChangePending;
        tableMeanwhile = rig.skin.state().TableBackgroundKind;
        // Removes the skin change's own sounds, leaving only those the refused click might add.
        rig.services.sounds.clear();
        rig.form1.options.LblBoardColor.onClick();
        EXPECT_EQ(rig.skin.state().TableBackgroundKind, tableMeanwhile);
        EXPECT_TRUE(rig.services.sounds.empty());
    };
    rig.skin.LblSetColor_Click();

    EXPECT_EQ(pendingMeanwhile, "ChangeSetColor");
    EXPECT_EQ(rig.services.chooserOpenings, 0);
    EXPECT_EQ(rig.skin.state().SkinChangePending, "");
    EXPECT_TRUE(rig.form1.options.LblSetColor.enabled());
    EXPECT_TRUE(rig.form1.enabled());
}

TEST(BackgroundsTest, CasinoDrawsSeventeenAndNineteenForceFourSuitsCardAreas)
{
    // Each draw gets a new rig, so the second cannot pass on what the first left in the state.
    for (const int draw : {17, 19}) {
        SkinRig rig;
        rig.startUp(Green);
        // With this request the click draws a background at random and does not open the chooser.
        rig.pictures.AutomaticBackgroundRequest = "Random-Background";
        rig.random.pushRoll(draw, 22);
        rig.skin.LblBoardColor_Click();
        EXPECT_EQ(rig.skin.state().TableBackgroundKind, "Casino");
        // The pairing alone would leave the card areas free; these draws also fix their kind, and
        // both areas must share the one 4-suits picture.
        EXPECT_EQ(rig.skin.state().CardAreaPairing, "Any2");
        EXPECT_EQ(rig.skin.state().CardAreaKind, "4-Suits");
        EXPECT_EQ(
            rig.form1.table.ImgBackPyrCards.picture(), rig.form3.skin.ImgPlyrz4Suits.picture());
        EXPECT_EQ(
            rig.form1.table.ImgBackPCcards.picture(), rig.form3.skin.ImgPlyrz4Suits.picture());
    }
}

// The chooser is already open and has disabled its form while it waits. The click draws the
// background, uses up the request and enables that form again.
TEST(BackgroundsTest, AutomaticButtonGivesTheChooserItsPanelBack)
{
    SkinRig rig;
    rig.startUp(Purple);
    rig.services.sounds.clear();
    rig.services.chooserShown = true;
    rig.form2.setEnabled(false);
    rig.pictures.AutomaticBackgroundRequest = "Random-Background";

    rig.skin.LblBoardColor_Click();

    EXPECT_TRUE(rig.form2.enabled());
    EXPECT_EQ(rig.pictures.AutomaticBackgroundRequest, "");
    // The main window stays disabled, because the chooser is still shown above it.
    EXPECT_FALSE(rig.form1.enabled());
    EXPECT_EQ(rig.services.sounds, (std::vector<std::string> {"KXBOOR1"}));
    EXPECT_EQ(rig.services.chooserOpenings, 0);
}

TEST(BackgroundsTest, TheTableContinuesUnderThePegBoardPanel)
{
    SkinRig rig;
    rig.startUp(White);
    const windows::Form1Table& table = rig.form1.table;
    EXPECT_EQ(table.ImageBoardBck.picture(), table.ImgBckPic.picture());
    EXPECT_EQ(table.ImgBckPic.width().twips(), forms::Twips {15060});
    // The panel's image shows the table picture moved left by the difference of the two frames'
    // widths. With a 300 pixel panel in the 984 pixel frame it would start at -684, so the panel
    // shows the picture's right-hand end.
    EXPECT_EQ(
        table.ImageBoardBck.left(), -(table.FrameBoxes.width() - table.FrameCribBoard.width()));
    EXPECT_EQ(table.FrameBoxes.width().pixels(), forms::Pixels {984});
}

TEST(BackgroundsTest, WithoutAMarginTheDecorationsAndBackdropStayAsTheyAre)
{
    SkinRig rig;
    // Set before the start-up, so that the start-up and the skin change after it both run without
    // a margin.
    rig.services.screenHasMargin = false;
    rig.startUp(Gold);
    rig.skin.LblSetColor_Click();
    EXPECT_EQ(rig.services.decorationSwitchesByBackgrounds, 0);
    EXPECT_EQ(rig.services.decorationSwitchesByBackdrop, 0);
    // Leaving out the backdrop must not leave the change unfinished: the request is cleared and
    // the entry comes back.
    EXPECT_EQ(rig.skin.state().SkinChangePending, "");
    EXPECT_TRUE(rig.form1.options.LblSetColor.enabled());
}

TEST(BackgroundsTest, StartupEndsWithoutASoundAndStartsTheDecorations)
{
    SkinRig rig;
    rig.startUp(Orange);
    // The list is not cleared first, so this covers the whole start-up.
    EXPECT_EQ(std::ranges::count(rig.services.sounds, "KXBOOR1"), 0);
    EXPECT_EQ(rig.services.decorationTimerStarts, 1);
    EXPECT_EQ(rig.pictures.ChooserPickState, "game");
    EXPECT_TRUE(rig.form1.options.LblBoardColor.enabled());
}

} // namespace
} // namespace corvandel::pictures
