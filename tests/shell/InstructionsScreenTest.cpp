// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/InstructionsScreen.h"

#include "shell/testing/ScreensFixture.h"

#include <QRect>
#include <gtest/gtest.h>

#include <string_view>

namespace corvandel::shell {
namespace {

using forms::Length;
using forms::Twips;
using Request = std::pair<std::string, std::string>;

// Opens the instructions window from the game's menu and checks its pages, captions, requested
// pictures, sounds, position and hover effects. The menu click shows the window modally on page
// one, clicks on the page label step through three pages and round again, and the close box hides
// the window and enables the game window. Language, colour set and layout are set before the menu
// click, which is when they are read.
class InstructionsScreenTest : public fixtures::ScreensFixture, public ::testing::Test
{
protected:
    // The page shown: 1..3, 0 when none.
    int pageShown()
    {
        const std::array<forms::Image*, 3> pages = form2.instructions.pages();
        int shown = 0;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (pages[i]->visible()) {
                // A second visible page is reported but the scan goes on, so the higher number is
                // returned: with pages 1 and 3 both showing, the result is 3.
                EXPECT_EQ(shown, 0) << "two pages shown";
                shown = static_cast<int>(i) + 1;
            }
        }
        return shown;
    }
};

TEST_F(InstructionsScreenTest, OpensModallyOnPageOneWithTheLanguagesPages)
{
    // The colour set decides the fourth picture request, INSBCKORNG for Orange; with none set,
    // that request is not made.
    services.colourSet = "Orange";
    clickMenuEntry(form1.options.LblInstruct);
    EXPECT_TRUE(form2.visible());
    EXPECT_TRUE(form2.isModal());
    // While the modal window is up the game window takes no input; closing has to enable it again.
    EXPECT_FALSE(form1.enabled());
    EXPECT_TRUE(form2.instructions.FrameInstruct.visible());
    EXPECT_EQ(form2.caption(), "Instructions Cribbage");
    EXPECT_EQ(form2.width(), Length(Twips {10350}));
    EXPECT_EQ(form2.height(), Length(Twips {8340}));
    EXPECT_EQ(pageShown(), 1);
    EXPECT_EQ(form2.instructions.LblInstructPage.caption(), "Page 1/3");
    EXPECT_EQ(services.pictureRequests,
        (std::vector<Request> {{"Instruct-pix-1", "INSTRENG1"},
            {"Instruct-pix-2", "INSTRENG2"},
            {"Instruct-pix-3", "INSTRENG3"},
            {"InstructBack", "INSBCKORNG"}}));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string> {"KXBMNU"});
}

// The page number's letters keep clear of the window's bottom edge, where the frame's line runs.
TEST_F(InstructionsScreenTest, PageNumberKeepsClearOfTheFramesBottomLine)
{
    clickMenuEntry(form1.options.LblInstruct);
    const forms::Label& page = form2.instructions.LblInstructPage;
    const QRect lines = page.textBounds(page.rectInWindow());
    // An empty rectangle would pass the limit below without any text having been measured.
    ASSERT_FALSE(lines.isEmpty());
    // The window is 8340 twips high, which is 556 pixels at 15 twips each, so the lowest text row
    // may be 552.
    EXPECT_LE(lines.bottom(), form2.height().pixels().value - 4);
}

TEST_F(InstructionsScreenTest, FrenchPagesAndCaption)
{
    state.LanguageIsFrench = true;
    clickMenuEntry(form1.options.LblInstruct);
    EXPECT_EQ(form2.caption(), "Instructions Rideror");
    EXPECT_EQ(services.pictureRequests,
        (std::vector<Request> {{"Instruct-pix-1", "INSTRFRA1"},
            {"Instruct-pix-2", "INSTRFRA2"},
            {"Instruct-pix-3", "INSTRFRA3"}}))
        << "no colour set: the background stays";
}

TEST_F(InstructionsScreenTest, PageLabelStepsThroughThePagesAndBackToTheFirst)
{
    clickMenuEntry(form1.options.LblInstruct);
    forms::Label& page = form2.instructions.LblInstructPage;
    const std::array<std::pair<int, const char*>, 3> steps {
        {{2, "Page 2/3"}, {3, "Page 3/3"}, {1, "Page 1/3"}}};
    // The third step goes from page 3 to page 1, so the label wraps round instead of stopping at
    // the last page.
    for (const auto& [expected, caption] : steps) {
        ASSERT_TRUE(forms::click(page));
        EXPECT_EQ(pageShown(), expected);
        EXPECT_EQ(page.caption(), caption);
    }
}

TEST_F(InstructionsScreenTest, ReopeningAfterPageThreeShowsPageOne)
{
    clickMenuEntry(form1.options.LblInstruct);
    ASSERT_TRUE(forms::click(form2.instructions.LblInstructPage));
    ASSERT_TRUE(forms::click(form2.instructions.LblInstructPage));
    ASSERT_TRUE(forms::click(form2.instructions.ImgHideInstruct));
    EXPECT_FALSE(form2.visible());
    EXPECT_TRUE(form1.enabled());
    // Just the opening and the closing are heard; the two page clicks between them add no sound.
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string> {"KXBMNU", "KXBZOOMCRD"}));

    clickMenuEntry(form1.options.LblInstruct);
    EXPECT_EQ(pageShown(), 1);
    EXPECT_EQ(form2.instructions.LblInstructPage.caption(), "Page 1/3");
}

TEST_F(InstructionsScreenTest, SmallLayoutCentresTheScreenOnThePlayArea)
{
    clickMenuEntry(form1.options.LblInstruct);
    // The play area stands 240 pixels from the screen's left edge.
    EXPECT_EQ(form2.left(), Length(Twips {240 * 15 + 825}));
    EXPECT_EQ(form2.top(), Length(Twips {(720 * 15 - 8340) / 2}));
}

TEST_F(InstructionsScreenTest, LargeLayoutCentresTheScreenOverThePlayersHand)
{
    layOutLarge();
    clickMenuEntry(form1.options.LblInstruct);
    const windows::Form1Table& table = form1.table;
    // The hand's left edge is measured within the play area, so the play area's own left is added
    // before half the hand's width of 8580 twips.
    const Length handCentre =
        table.PicturePobbin.left() + table.FramePlayerCards.left() + Length(Twips {8580 / 2});
    EXPECT_EQ(form2.left() + Length(Twips {10350 / 2}), handCentre);
    // Vertically the window is centred on the screen's height: (15360 - 8340) / 2 = 3510 twips.
    EXPECT_EQ(form2.top(), Length(Twips {(1024 * 15 - 8340) / 2}));
}

TEST_F(InstructionsScreenTest, CloseBoxHoverUndoneOverAPage)
{
    clickMenuEntry(form1.options.LblInstruct);
    windows::Form2Instructions& screen = form2.instructions;
    ASSERT_TRUE(forms::moveMouse(screen.LblInstructPage));
    EXPECT_TRUE(screen.LblInstructPage.font().bold);
    ASSERT_TRUE(forms::moveMouse(screen.ImgHideInstruct));
    EXPECT_EQ(screen.ImgHideInstruct.picture(), form1.layout.ImgXoutB.picture());
    // Moving on to the page picture must undo both effects, the close box's hover picture and the
    // label's bold.
    ASSERT_TRUE(forms::moveMouse(screen.ImgInstructPix1));
    EXPECT_EQ(screen.ImgHideInstruct.picture(), form1.layout.ImgXoutA.picture());
    EXPECT_FALSE(screen.LblInstructPage.font().bold);
}

} // namespace
} // namespace corvandel::shell
