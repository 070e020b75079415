// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own pictures and the panel's choosers, as a player meets them in the game window:
// the backgrounds entry opens the chooser over the table, a picture from the home folder goes on
// the table or becomes the card back that the next game deals, and the pack, back, board and peg
// rows change the look between games. Screenshots of the chooser and of the table wearing an own
// background are painted for people to look at.

#include "app/App.h"
#include "app/testing/TablePlay.h"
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
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

// How a new card back reaches the table between games.
enum class BackChange
{
    OwnPicture,
    BuiltInBack,
    SkinStyle,
};

struct BackChangeRow
{
    std::string_view name;
    BackChange change;
};

constexpr BackChangeRow kBackChanges[] = {
    {"OwnPicture", BackChange::OwnPicture},
    {"BuiltInBack", BackChange::BuiltInBack},
    {"SkinStyle", BackChange::SkinStyle},
};

class BackBetweenGamesTest : public OwnPicturesTest,
                             public ::testing::WithParamInterface<BackChangeRow>
{
protected:
    // The table's slots that show a card back, or a card face up at the end of a game: the hands
    // of the show, the deck piles with the start card, the computer's dealt cards.
    std::vector<forms::Image*> cardSlots()
    {
        windows::Form1Table& table = game->form1().table;
        std::vector<forms::Image*> cards {
            &table.imgDeckBackCrib, &table.imgDeckBackPC, &table.imgDeckBackPlayer};
        for (int card = 1; card <= 4; ++card) {
            cards.push_back(&table.ImgHandCardPlyr[card]);
            cards.push_back(&table.ImgHandCardPC[card]);
        }
        for (int card = 1; card <= 6; ++card) {
            cards.push_back(&table.ImgCompBack[card]);
        }
        return cards;
    }

    bool isFace(const forms::PicturePtr& picture)
    {
        const auto& faces = game->frmPeriod().bank.img_Card;
        for (int card = 1; card <= 52; ++card) {
            if (picture && faces[card].picture() == picture) {
                return true;
            }
        }
        return false;
    }

    // Makes the change; the back that the table now shows.
    forms::PicturePtr change(BackChange how)
    {
        windows::Form1Options& options = game->form1().options;
        switch (how) {
        case BackChange::OwnPicture:
            openChooser();
            EXPECT_TRUE(forms::click(game->form2().chooser.LblBcksChx[0]));
            pick("holiday.jpg");
            EXPECT_TRUE(forms::click(game->form2().chooser.LblPickFile));
            EXPECT_TRUE(forms::click(game->form2().chooser.ImgHidePuzz));
            return options.imgCardBack[0].picture();
        case BackChange::BuiltInBack: {
            EXPECT_TRUE(forms::click(options.LblMainOps));
            EXPECT_TRUE(forms::click(options.LblShowCribOptions));
            const int back = game->skin().state().CardBackIndex == 6 ? 7 : 6;
            EXPECT_TRUE(forms::click(options.imgCardBack[back]));
            return options.imgCardBack[back].picture();
        }
        case BackChange::SkinStyle:
            EXPECT_TRUE(forms::click(options.LblMainOps));
            EXPECT_TRUE(forms::click(options.LblSetColor));
            game.advance(10s);
            return options.imgCardBack[game->skin().state().CardBackIndex].picture();
        }
        return nullptr;
    }
};

// The cards of the last show and the start card stay face up whatever back is chosen after the
// game; the cards face down take the new back.
TEST_P(BackBetweenGamesTest, FaceUpCardsKeepTheirFacesAndFaceDownOnesTakeTheNewBack)
{
    testing::beginFromThePanel(game, 1);
    ASSERT_TRUE(testing::playToTheWinner(game));
    game.advance(30s);
    ASSERT_TRUE(game->engine().NoGameRunning);

    std::vector<forms::PicturePtr> before;
    int faces = 0;
    int backs = 0;
    for (forms::Image* slot : cardSlots()) {
        before.push_back(slot->picture());
        if (slot->visible() && isFace(slot->picture())) {
            ++faces;
        } else if (slot->visible()) {
            ++backs;
        }
    }
    ASSERT_GE(faces, 5) << "the game ends with no show on the table";
    ASSERT_GE(backs, 1) << "no back on the table";

    const forms::PicturePtr back = change(GetParam().change);
    ASSERT_TRUE(back);
    std::size_t at = 0;
    for (forms::Image* slot : cardSlots()) {
        const forms::PicturePtr& was = before[at++];
        if (isFace(was)) {
            EXPECT_EQ(slot->picture(), was) << slot->name() << " was face up";
        } else {
            EXPECT_EQ(slot->picture(), back) << slot->name() << " was face down";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BackBetweenGamesTest, ::testing::ValuesIn(kBackChanges), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::app
