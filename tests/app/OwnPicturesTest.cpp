// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own pictures and the panel's choosers, as a player meets them in the game window:
// the backgrounds entry opens the chooser over the table, a picture from the home folder goes on
// the table or becomes the card back that the next game deals, and the pack, back, board and peg
// rows change the look between games. Screenshots of the chooser and of the table wearing an own
// background are painted for people to look at.

#include "app/App.h"
#include "forms/Input.h"
#include "forms/WindowPainter.h"
#include "support/TestApp.h"
#include "support/TestOutput.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace corvandel::app {
namespace {

using namespace std::chrono_literals;

using testing::kStartWindowReady;

class OwnPicturesTest : public ::testing::Test
{
protected:
    OwnPicturesTest()
    {
        const std::filesystem::path home = game.dataFolder() / "home";
        std::filesystem::create_directories(home / "Pictures");
        game.machine().setHomeFolder(home);
        // A 200 x 150 picture: a diagonal blend with a light frame, easy to see repeated.
        QImage picture(200, 150, QImage::Format_RGB32);
        QPainter painter(&picture);
        QLinearGradient blend(0, 0, 200, 150);
        blend.setColorAt(0, QColor(40, 90, 160));
        blend.setColorAt(1, QColor(150, 40, 90));
        painter.fillRect(picture.rect(), blend);
        painter.setPen(QPen(QColor(240, 230, 200), 6));
        painter.drawRect(3, 3, 194, 144);
        painter.end();
        EXPECT_TRUE(picture.save(QString::fromStdString((home / "holiday.jpg").string()), "JPEG"));

        game->start();
        game.advance(kStartWindowReady);
        EXPECT_TRUE(forms::click(game->form1().start.Option1Agree));
        EXPECT_TRUE(forms::click(game->form1().start.LblLtsPlay));
    }

    void openChooser()
    {
        windows::Form1Options& options = game->form1().options;
        ASSERT_TRUE(forms::click(options.LblMainOps));
        ASSERT_TRUE(forms::click(options.LblBoardColor));
        ASSERT_TRUE(game->form2().chooser.FramePuzzleOps.shown());
    }

    void pick(const std::string& name)
    {
        const auto& files = game->form2().chooser.File1.items();
        const auto found = std::find(files.begin(), files.end(), name);
        ASSERT_NE(found, files.end());
        game->form2().chooser.File1.setListIndex(static_cast<int>(found - files.begin()));
    }

    testing::TestApp game;
};

TEST_F(OwnPicturesTest, OwnPictureGoesOnTheTableAndTheChooserHandsTheGameBack)
{
    openChooser();
    windows::Form2& panel = game->form2();
    EXPECT_EQ(game->desktop().modalWindow(), &panel);
    EXPECT_FALSE(game->form1().enabled());
    EXPECT_EQ(panel.chooser.Dir1.path(), (game.dataFolder() / "home").string());
    EXPECT_EQ(panel.chooser.File1.items(), std::vector<std::string> {"holiday.jpg"});

    pick("holiday.jpg");
    ASSERT_TRUE(forms::click(panel.chooser.LblPickFile));
    EXPECT_TRUE(forms::paintWindow(panel).save(
        QString::fromStdString(testing::testOutputPath("own-picture-chooser.png"))));

    const forms::PicturePtr& table = game->form1().table.ImgBckPic.picture();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->width(), game->form1().table.ImgBckPic.width().pixels());
    EXPECT_EQ(game->form1().table.ImageBoardBck.picture(), table);

    ASSERT_TRUE(forms::click(panel.chooser.ImgHidePuzz));
    EXPECT_FALSE(panel.visible());
    EXPECT_TRUE(game->form1().enabled());
    EXPECT_TRUE(
        forms::paintWindow(game->form1())
            .save(QString::fromStdString(testing::testOutputPath("table-own-background.png"))));
}

TEST_F(OwnPicturesTest, AutomaticButtonReplacesTheOwnPictureAndGivesThePanelBack)
{
    openChooser();
    pick("holiday.jpg");
    ASSERT_TRUE(forms::click(game->form2().chooser.LblPickFile));
    const windows::Form1Table& table = game->form1().table;
    const forms::PicturePtr own = table.ImgBckPic.picture();
    ASSERT_TRUE(own);

    ASSERT_TRUE(forms::click(game->form2().chooser.LblPickDone));

    ASSERT_TRUE(table.ImgBckPic.picture());
    EXPECT_NE(table.ImgBckPic.picture(), own);
    EXPECT_EQ(table.ImageBoardBck.picture(), table.ImgBckPic.picture());
    EXPECT_TRUE(game->form2().enabled());
    EXPECT_TRUE(game->form2().visible());
    EXPECT_EQ(game->picturesState().AutomaticBackgroundRequest, "");
    EXPECT_EQ(game->picturesState().ChooserPickState, "game");
}

TEST_F(OwnPicturesTest, OwnCardBackIsDealtByTheNextGameUntilABuiltInBackIsChosen)
{
    openChooser();
    ASSERT_TRUE(forms::click(game->form2().chooser.LblBcksChx[0]));
    pick("holiday.jpg");
    ASSERT_TRUE(forms::click(game->form2().chooser.LblPickFile));
    ASSERT_TRUE(forms::click(game->form2().chooser.ImgHidePuzz));
    const forms::PicturePtr own = game->form1().options.imgCardBack[0].picture();
    ASSERT_TRUE(own);

    windows::Form1Options& options = game->form1().options;
    ASSERT_TRUE(forms::click(options.LblMainOps));
    ASSERT_TRUE(forms::click(options.LblShowCribOptions));
    ASSERT_TRUE(forms::click(options.LblBegin));
    EXPECT_EQ(game->form1().table.ImgCompBack[1].picture(), own);
    EXPECT_EQ(game->form1().table.imgDeckBackPC.picture(), own);
}

TEST_F(OwnPicturesTest, PanelRowsChangePackBackBoardAndPegsBetweenGames)
{
    windows::Form1Options& options = game->form1().options;
    windows::Form1Table& table = game->form1().table;
    ASSERT_TRUE(forms::click(options.LblMainOps));
    ASSERT_TRUE(forms::click(options.LblShowCribOptions));

    ASSERT_TRUE(forms::click(options.LblPaquets[4]));
    EXPECT_EQ(game->shell().CardPackName, "DECKFOUR");
    EXPECT_TRUE(options.ImageTest.visible());
    game.advance(2600ms);
    EXPECT_FALSE(options.ImageTest.visible());

    ASSERT_TRUE(forms::click(options.imgCardBack[7]));
    EXPECT_EQ(table.ImgCompBack[1].picture(), options.imgCardBack[7].picture());

    ASSERT_TRUE(forms::click(options.ImgBoardsPix[9]));
    EXPECT_EQ(game->shell().BoardStyle, 9);
    EXPECT_TRUE(table.ImageBoard29inv.visible());
    EXPECT_TRUE(table.ImageBoard29inv.picture());
    EXPECT_FALSE(table.ImgPeg1Player.visible());

    ASSERT_TRUE(forms::click(options.ImgPegChoix[6]));
    EXPECT_EQ(game->layout().state().PlayerPegColour, 6);
    EXPECT_NE(game->layout().state().ComputerPegColour, 3);
    EXPECT_NE(game->layout().state().ComputerPegColour, 4);
    EXPECT_EQ(table.ImgPeg1Player.picture(), options.ImgPegChoix[6].picture());

    ASSERT_TRUE(forms::click(options.LblBegin));
    EXPECT_EQ(game->picturesState().LoadedPackName, "DECKFOUR");
}

// The pack's preview card lies over BEGIN for its two and a half seconds; BEGIN stays in sight on
// it and starts the game at the first click.
TEST_F(OwnPicturesTest, BeginStartsTheGameWhileThePacksPreviewShows)
{
    windows::Form1Options& options = game->form1().options;
    ASSERT_TRUE(forms::click(options.LblMainOps));
    ASSERT_TRUE(forms::click(options.LblShowCribOptions));
    ASSERT_TRUE(forms::click(options.LblPaquets[2]));
    game.advance(500ms);
    ASSERT_TRUE(options.ImageTest.visible());
    // The middle of the button's caption is BEGIN's, not the preview's.
    const forms::Point corner = options.LblBegin.positionInWindow();
    const forms::Point middle {
        corner.x + forms::Pixels {options.LblBegin.width().pixels().value / 2},
        corner.y + forms::Pixels {options.LblBegin.height().pixels().value / 2}};
    EXPECT_EQ(game->desktop().controlAt(game->form1(), middle), &options.LblBegin);
    ASSERT_TRUE(forms::click(options.LblBegin));
    EXPECT_EQ(game->engine().NoGameRunning, 0);
    EXPECT_EQ(game->picturesState().LoadedPackName, "DECKTWO");
}

} // namespace
} // namespace corvandel::app
