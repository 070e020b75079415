// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/testing/WindowReads.h"

#include "app/App.h"
#include "app/testing/TablePlay.h"
#include "app/testing/TextReader.h"
#include "forms/Input.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace corvandel::testing {

using namespace std::chrono_literals;

// Reads the whole window and then closes it, so that the next reader finds the game window ready
// for its menu.
void readStatistics(TextReader& reader, TestApp& game)
{
    windows::Form1Options& options = game->form1().options;
    chooseFromTheMenu(game, options.LblHighScores);
    reader.read("statistics", "Statistics", game->form2());
    ASSERT_TRUE(forms::click(game->form2().statistics.ImgHideScores));
}

// The draws d and e of the updater's look pick its backdrop.
void readUpdater(TextReader& reader, TestApp& game, bool everyBackdrop)
{
    windows::frmUpdate& form = game->updater();
    struct Backdrop
    {
        // The first roll is out of 6 and the second out of 4; `kind` is the tag that the pair must
        // produce.
        int d;
        int e;
        const char* kind;
    };
    // Rolls 2 and 4 give Tubes, 3 and 1 give Velour. The full run adds 1 and 1, again Tubes, and 6
    // and 1 for Marble. Both Tubes passes use the same state text, so their readings carry the
    // same name.
    std::vector<Backdrop> backdrops {{2, 4, "Tubes"}, {3, 1, "Velour"}};
    if (everyBackdrop) {
        backdrops.push_back({1, 1, "Tubes"});
        backdrops.push_back({6, 1, "Marble"});
    }
    for (const Backdrop backdrop : backdrops) {
        // The rolls are pushed before Open, which draws the look, and in the order in which they
        // are used; the tag check below catches a pair that went astray.
        game.random().pushRoll(backdrop.d, 6);
        game.random().pushRoll(backdrop.e, 4);
        ASSERT_TRUE(game->updates().Open([] {}));
        EXPECT_EQ(form.ImgRedPyer.tag(), backdrop.kind);
        const std::string state = std::string("updater on ") + backdrop.kind;
        // The caption is set by hand and both labels are forced visible, so the texts of a running
        // check can be read without running one.
        form.LabelX3.setCaption("Checking the version on the web site...");
        whileShown({&form.LabelX3, &form.LabelX6}, [&] { reader.read(state, "Updater", form); });
        // The download panel is likewise opened directly, with no download behind it, and hidden
        // again before the form is closed and reopened for the next backdrop.
        form.showDownloadPanel();
        reader.read(state + ", downloading", "Updater", form.FrameDownLoad);
        form.hideDownloadPanel();
        ASSERT_TRUE(forms::click(form.ImgCloseWndw));
    }
}

void readAbout(TextReader& reader, TestApp& game)
{
    windows::Form1Options& options = game->form1().options;
    chooseFromTheMenu(game, options.LblAboutPix);
    windows::Form2& form2 = game->form2();
    ASSERT_TRUE(form2.about.FrameAbout.shown());
    reader.read("about box", "About", form2.about.FrameAbout);
    // The credits change once, then the box closes.
    game.advance(3600ms);
    // The same frame is read a second time because its credits are now different texts.
    reader.read("about box, other credits", "About", form2.about.FrameAbout);
    // The box closes by itself within 7.6 seconds of simulated time in all, so there is no closing
    // click here as in the other readers.
    game.advance(4000ms);
    EXPECT_FALSE(form2.visible());
}

void readChooser(TextReader& reader, TestApp& game)
{
    windows::Form1Options& options = game->form1().options;
    chooseFromTheMenu(game, options.LblBoardColor);
    windows::Form2Chooser& chooser = game->form2().chooser;
    ASSERT_TRUE(chooser.FramePuzzleOps.shown());
    // The picture's numbers, as a pick from the folder shows them.
    chooser.LabelWidth.setCaption("   Width   1560");
    chooser.LabelHeight.setCaption("  Height  520");
    chooser.LabelISize.setCaption("       Size       12,345");
    reader.read("chooser", "Chooser", chooser.FramePuzzleOps);
    // Closing the chooser returns to the game window, from which the next reader opens the menu.
    ASSERT_TRUE(forms::click(chooser.ImgHidePuzz));
}
void readInstructions(TextReader& reader, TestApp& game)
{
    chooseFromTheMenu(game, game->form1().options.LblInstruct);
    windows::Form2Instructions& screen = game->form2().instructions;
    ASSERT_TRUE(screen.FrameInstruct.shown());
    for (int page = 1; page <= 3; ++page) {
        reader.read(
            "instructions page " + std::to_string(page), "Instructions", screen.FrameInstruct);
        // The page label is clicked after the third reading too and must still accept the click;
        // the screen is then closed with its own button.
        ASSERT_TRUE(forms::click(screen.LblInstructPage));
    }
    ASSERT_TRUE(forms::click(screen.ImgHideInstruct));
}

// Reads the lobby as it opens, then its text boxes, then three states of the request frame. These
// are set up by hand, so no opponent or connection is needed.
void readLobby(TextReader& reader, TestApp& game)
{
    windows::Form1Options& options = game->form1().options;
    windows::FormClientLobby& lobby = game->formClient().lobby;
    windows::FormClient& window = game->formClient();
    openCribOptions(game);
    ASSERT_TRUE(forms::click(options.LblWebOpponent));
    reader.read("lobby", "Lobby", window);
    whileShown({&lobby.TxtNamePlyr, &lobby.TxtGroupName}, [&] {
        // The labels are hidden while the boxes are read and then shown outright; unlike the
        // boxes, they are not put back to a remembered state.
        lobby.LblNamePlyr.setVisible(false);
        lobby.LblGroupName.setVisible(false);
        reader.read("lobby's boxes", "Lobby", {&lobby.TxtNamePlyr, &lobby.TxtGroupName});
        lobby.LblNamePlyr.setVisible(true);
        lobby.LblGroupName.setVisible(true);
    });
    lobby.LblRqstop.setCaption("A Request to Play a 121 Point Game just came in :");
    lobby.LblRqstName.setCaption("Ann");
    lobby.LblRqstType.setCaption("121 Points");
    lobby.LblRqstWins.setCaption("3 / 2");
    lobby.LblConfirmation.setCaption(
        "Waiting for Confirmation from Opponent to Begin Cribbage Game");
    // The frame stays shown around all three readings, while each inner call shows its own group
    // and hides it again before the next. ImgRequestYes belongs to both the first and the last
    // group, so it has to be restored in between.
    whileShown({&lobby.FrameRequest}, [&] {
        whileShown(
            {&lobby.ImgRequestYes, &lobby.LblRequestYes, &lobby.ImgRequestNo, &lobby.LblRequestNo},
            [&] { reader.read("incoming request", "Lobby", lobby.FrameRequest); });
        whileShown({&lobby.ImgBeginNow, &lobby.LblBeginNow, &lobby.LblConfirmation},
            [&] { reader.read("request accepted", "Lobby", lobby.FrameRequest); });
        // whileShown puts back visibility alone, so the label keeps this position after the
        // reading.
        lobby.LblAnnulerGame.move(forms::Twips {1000}, forms::Twips {1110});
        whileShown({&lobby.ImgRequestYes,
                       &lobby.LblAnnulerGame,
                       &lobby.ImgRequestNo,
                       &lobby.LblOrdiCont,
                       &lobby.LblConfirmation},
            [&] { reader.read("lost link", "Lobby", lobby.FrameRequest); });
    });
    ASSERT_TRUE(forms::click(lobby.ImgHideOpponents));
}

} // namespace corvandel::testing
