// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OptionsMenu.h"

#include "shell/testing/OptionsFixture.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string_view>

namespace corvandel::shell {
namespace {

using forms::Length;
using forms::Pixels;

// Tests the options menu by clicking and moving the mouse over its controls. The height test opens
// it with and without a running game and compares the frame and its entries. The other tests check
// the ways to close it, with or without a sound, what opening does to the Once More controls, and
// how the hover look of the close box is undone. The fixture supplies the forms and records the
// sounds.
struct MenuRow
{
    std::string_view name;
    bool gameRunning;
    int frameHeight;
    bool cancelShown;
};

// The extra entry during a game makes the frame 24 pixels taller, from 201 to 225.
constexpr MenuRow kMenuRows[] = {
    {"BetweenGamesSevenEntries", false, 201, false},
    {"DuringAGameEightEntries", true, 225, true},
};

class OptionsMenuHeightTest : public fixtures::OptionsFixture,
                              public ::testing::TestWithParam<MenuRow>
{ };

TEST_P(OptionsMenuHeightTest, MenuFollowsWhetherAGameRuns)
{
    const MenuRow& row = GetParam();
    // The service asks the opposite question, so the value from the row is negated.
    services.noGameRunning = !row.gameRunning;
    // Made visible first, so that its absence between games can only come from opening the menu.
    form1.table.ImgPts311.setVisible(true);

    ASSERT_TRUE(forms::click(form1.options.LblMainOps));

    const windows::Form1Options& options = form1.options;
    EXPECT_TRUE(options.FrameOptions.shown());
    EXPECT_EQ(options.FrameOptions.left(), Length(Pixels {20}));
    EXPECT_EQ(options.FrameOptions.top(), Length(Pixels {20}));
    EXPECT_EQ(options.FrameOptions.height(), Length(Pixels {row.frameHeight}));
    EXPECT_EQ(options.LblCancelGame.shown(), row.cancelShown);
    EXPECT_TRUE(options.LblAboutPix.shown());
    EXPECT_EQ(form1.table.ImgPts311.visible(), row.gameRunning);
    // The cancel entry keeps its place in both cases, even when it is not shown.
    EXPECT_EQ(options.LblCancelGame.top(), Length(forms::Twips {2850}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OptionsMenuHeightTest, ::testing::ValuesIn(kMenuRows), [](const auto& info) {
        return std::string(info.param.name);
    });

class OptionsMenuTest : public fixtures::OptionsFixture, public ::testing::Test
{ };

TEST_F(OptionsMenuTest, OptionsAgainClosesSilentlyAndTheCloseBoxWithASound)
{
    ASSERT_TRUE(forms::click(form1.options.LblMainOps));
    // The same label opens and closes: this second click must hide the frame.
    ASSERT_TRUE(forms::click(form1.options.LblMainOps));
    EXPECT_FALSE(form1.options.FrameOptions.visible());
    EXPECT_TRUE(soundsPlayed().empty());

    ASSERT_TRUE(forms::click(form1.options.LblMainOps));
    ASSERT_TRUE(forms::click(form1.options.ImgHideOptions));
    EXPECT_FALSE(form1.options.FrameOptions.visible());
    EXPECT_EQ(soundsPlayed(), std::vector<std::string> {"KXBHP"});

    ASSERT_TRUE(forms::click(form1.options.LblMainOps));
    ASSERT_TRUE(forms::click(form1.options.LabelBckColor2));
    EXPECT_FALSE(form1.options.FrameOptions.visible());
    // Still the one sound of the close box, so closing through the background added none.
    EXPECT_EQ(soundsPlayed().size(), 1U);
}

TEST_F(OptionsMenuTest, OpeningRemovesOnceMore)
{
    form1.table.ImgNewGame.setVisible(true);
    form1.table.LblNewGame.setVisible(true);

    ASSERT_TRUE(forms::click(form1.options.LblMainOps));
    // Closing the menu again must not bring the removed controls back, so the checks come after
    // both clicks.
    ASSERT_TRUE(forms::click(form1.options.LblMainOps));

    EXPECT_FALSE(form1.table.LblNewGame.visible());
    EXPECT_FALSE(form1.table.ImgNewGame.visible());
    EXPECT_FALSE(form1.table.FramePCCards.enabled());
}

TEST_F(OptionsMenuTest, CloseBoxHoverIsUndoneOverTheBackground)
{
    QImage rest(11, 11, QImage::Format_RGB32);
    rest.fill(Qt::white);
    form1.layout.ImgXoutA.setPicture(forms::Picture::fromImage(rest));
    // copy() gives the second picture its own pixel data, though both look the same.
    form1.layout.ImgXoutB.setPicture(forms::Picture::fromImage(rest.copy()));
    ASSERT_TRUE(forms::click(form1.options.LblMainOps));
    EXPECT_EQ(form1.options.ImgHideOptions.picture(), form1.layout.ImgXoutA.picture());
    // Stands for an entry left highlighted; moving over the background must reset it together with
    // the close box.
    form1.options.LblHighScores.setFontBold(true);

    ASSERT_TRUE(forms::moveMouse(form1.options.ImgHideOptions));
    EXPECT_EQ(form1.options.ImgHideOptions.picture(), form1.layout.ImgXoutB.picture());

    ASSERT_TRUE(forms::moveMouse(form1.options.LabelBckColor2));
    EXPECT_EQ(form1.options.ImgHideOptions.picture(), form1.layout.ImgXoutA.picture());
    EXPECT_FALSE(form1.options.LblHighScores.font().bold);
}

} // namespace
} // namespace corvandel::shell
