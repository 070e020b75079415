// SPDX-License-Identifier: GPL-3.0-or-later
// The side screens, the music and the quit as a player meets them in the whole game: the options
// menu opens the statistics, instructions and about screens over the game window, the about box
// opens the updater, the music plays from the start, Cancel Game waits for a game, and the close
// box ends the program after its countdown. Each screen is painted in both languages for people to
// look at.

#include "app/App.h"
#include "engine/StatisticsFile.h"
#include "forms/Input.h"
#include "forms/WindowPainter.h"
#include "shell/Music.h"
#include "support/TestApp.h"
#include "support/TestOutput.h"
#include "windows/PanelPlacement.h"
#include "windows/frmUpdate.h"

#include <QImage>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace corvandel::app {
namespace {

using namespace std::chrono_literals;

using testing::kStartWindowReady;

// Takes a fresh game past the start window to the game window. The order matters: the game has to
// be started and its clock moved on to kStartWindowReady before the agreement and the play label
// can be clicked. An ASSERT leaves only the function it stands in, so a failed click here ends
// this helper and the calling test runs on; its own later checks then fail as well.
void agreeAndPlay(testing::TestApp& game)
{
    game->start();
    game.advance(kStartWindowReady);
    ASSERT_TRUE(forms::click(game->form1().start.Option1Agree));
    ASSERT_TRUE(forms::click(game->form1().start.LblLtsPlay));
}

// Clicks LblMainOps afresh before the entry, so calls can follow one another once the screen
// opened before has been closed. The entry is passed by reference from the live game, so the click
// lands on that game's own label.
void openMenuEntry(testing::TestApp& game, forms::Label& entry)
{
    ASSERT_TRUE(forms::click(game->form1().options.LblMainOps));
    ASSERT_TRUE(forms::click(entry));
}

// A statistics file of one won game, in the language asked.
void writeRecord(const testing::TestApp& game, bool french)
{
    // The record has to be on disk before the game starts, because the test expects the running
    // game to have taken its language from it.
    engine::StatisticsRecord record;
    record.languageCode = engine::StatisticsRecord::languageCodeFor(french);
    record.statistics.PlayerGamesWon = 1;
    // Slot 0 of each history comes up in element 1 of the matching labels. With 121 points against
    // 80 the player is the winner, so the computer's row must read as the loser.
    record.statistics.PlayerScoreHistory[0] = 121;
    record.statistics.ComputerScoreHistory[0] = 80;
    record.statistics.PlayerBestCountHistory[0] = 20;
    record.statistics.ComputerBestCountHistory[0] = 12;
    ASSERT_TRUE(engine::writeStatisticsFile(game.dataFolder(), record));
}

// Paints the panel window, form2, whichever of its screens is showing. It uses EXPECT, so a
// picture that can't be written fails the test without stopping the checks after it.
void saveScreenshot(testing::TestApp& game, const std::string& name)
{
    EXPECT_TRUE(forms::paintWindow(game->form2())
                    .save(QString::fromStdString(testing::testOutputPath(name + ".png"))));
}

// The parameter is the language: true runs the test in French, false in English.
class SideScreensTest : public ::testing::TestWithParam<bool>
{ };

// Walks through the statistics, the instructions, the about box and the quit panel in one game.
// Each screen has to be gone and form1 enabled again before the next menu click, so the order of
// the blocks matters and a screen that stays open spoils the steps after it.
TEST_P(SideScreensTest, EachScreenOpensFromTheMenuOverTheGameWindow)
{
    const bool french = GetParam();
    const std::string language = french ? "french" : "english";
    testing::TestApp game;
    writeRecord(game, french);
    agreeAndPlay(game);
    windows::Form1& form1 = game->form1();
    windows::Form2& form2 = game->form2();
    // This stops the test at once if the language didn't carry over, since the captions compared
    // below depend on it.
    ASSERT_EQ(game->shell().LanguageIsFrench, french);

    openMenuEntry(game, form1.options.LblHighScores);
    EXPECT_TRUE(form2.visible());
    EXPECT_TRUE(form2.statistics.FrameHighScores.visible());
    EXPECT_EQ(form2.statistics.LblScorePlyr[1].caption(), "121");
    EXPECT_EQ(form2.statistics.LblWinLosePC[1].caption(), french ? "Perdant" : "Loser");
    EXPECT_EQ(form2.statistics.ScoreBoardTitle.caption(),
        french ? "P  O  I  N  T  A  G  E  S" : "S C O R E - B O A R D");
    saveScreenshot(game, "statistics-" + language);
    ASSERT_TRUE(forms::click(form2.statistics.ImgHideScores));
    EXPECT_TRUE(form1.enabled());

    openMenuEntry(game, form1.options.LblInstruct);
    EXPECT_TRUE(form2.instructions.FrameInstruct.visible());
    EXPECT_NE(form2.instructions.ImgInstructPix1.picture(), nullptr);
    saveScreenshot(game, "instructions-" + language + "-page1");
    ASSERT_TRUE(forms::click(form2.instructions.LblInstructPage));
    saveScreenshot(game, "instructions-" + language + "-page2");
    ASSERT_TRUE(forms::click(form2.instructions.ImgHideInstruct));
    EXPECT_TRUE(form1.enabled());

    openMenuEntry(game, form1.options.LblAboutPix);
    EXPECT_TRUE(form2.about.FrameAbout.visible());
    EXPECT_FALSE(form1.enabled());
    saveScreenshot(game, "about-" + language);
    // Nobody clicks the about box away: seven seconds on the game's clock are enough for it to
    // close by itself and give the game window back.
    game.advance(7000ms);
    EXPECT_FALSE(form2.visible());
    EXPECT_TRUE(form1.enabled());

    ASSERT_TRUE(forms::click(form1.layout.ImgCloseWndw2));
    EXPECT_TRUE(form1.quit.FrameQuit.visible());
    EXPECT_EQ(form1.quit.LblCancel.caption(), french ? "Annuler" : "Cancel");
    // Two seconds in, the countdown is still running, so the picture shows it part of the way
    // through.
    game.advance(2000ms);
    EXPECT_TRUE(forms::paintWindow(form1).save(
        QString::fromStdString(testing::testOutputPath("quit-countdown-" + language + ".png"))));
    ASSERT_TRUE(forms::click(form1.quit.LblCancel));
    // The countdown runs for six seconds. Ten more after Cancel would carry it well past its end,
    // so a window that is still loaded shows that Cancel stopped it.
    game.advance(10000ms);
    EXPECT_TRUE(form1.loaded());
}

// Bool() yields false and true, and the lambda turns them into the readable test name endings
// English and French.
INSTANTIATE_TEST_SUITE_P(Languages, SideScreensTest, ::testing::Bool(), [](const auto& info) {
    return info.param ? std::string("French") : std::string("English");
});

// The test accepts whichever idle track was picked, so it needs to know only that the name is
// among them.
bool isIdleTune(const std::string& name)
{
    for (const shell::Tune& tune : shell::IdleTracks()) {
        if (tune.name == name) {
            return true;
        }
    }
    return false;
}

TEST(SideScreensAppTest, MusicPlaysAnIdleTuneFromTheStartUp)
{
    testing::TestApp game;
    game->start();
    game.advance(kStartWindowReady);
    // The name is found from the bytes the audio device really holds, then compared with what the
    // music's own state reports, so the two can't drift apart unnoticed.
    const std::string tune = game.resources().nameOf(game.audio().openTuneBytes());
    EXPECT_TRUE(isIdleTune(tune)) << tune;
    EXPECT_EQ(game.audio().tuneMode(), platform::TuneMode::Playing);
    EXPECT_EQ(game->music().state().TrackName, tune);
}

TEST(SideScreensAppTest, MusicOnAfterOffResumesOnTheRestedSoundDevice)
{
    testing::TestApp game;
    agreeAndPlay(game);
    openMenuEntry(game, game->form1().options.LblMusic);
    ASSERT_EQ(game.audio().tuneMode(), platform::TuneMode::NotOpen);
    game.audio().finishSound();
    // The device's log so far is kept, so that the end of the test can look only at the calls made
    // after the music went off and the sound finished.
    const std::vector<std::string> before = game.audio().deviceCalls();
    game.advance(60s);
    EXPECT_FALSE(game.audio().deviceAwake()) << "the silent game rests the sound device";

    openMenuEntry(game, game->form1().options.LblMusic);
    EXPECT_TRUE(game.audio().deviceAwake());
    EXPECT_EQ(game.audio().tuneMode(), platform::TuneMode::Playing);
    std::vector<std::string> calls = game.audio().deviceCalls();
    // Drops the calls already logged before the wait. What is left must be exactly one rest and
    // one wake, which also rules out the device being rested or woken more than once.
    calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(before.size()));
    EXPECT_EQ(calls, (std::vector<std::string> {"rest", "wake"}));
}

TEST(SideScreensAppTest, CancelGameDoesNothingOnceNoGameRuns)
{
    testing::TestApp game;
    agreeAndPlay(game);
    windows::Form1Options& options = game->form1().options;
    ASSERT_TRUE(forms::click(options.LblMainOps));
    ASSERT_TRUE(forms::click(options.LblShowCribOptions));
    ASSERT_TRUE(forms::click(options.LblBegin));
    ASSERT_FALSE(game->engine().NoGameRunning);
    // The table takes clicks again once the cut for the first deal waits for the player.
    for (int step = 0; step < 300 && !game->form1().enabled(); ++step) {
        // The wait is bounded at 300 steps of 100 ms, thirty seconds of game time. If the window
        // never becomes enabled the loop simply ends, and the checks below report the trouble.
        game.advance(100ms);
    }
    openMenuEntry(game, options.LblCancelGame);
    ASSERT_TRUE(game->engine().NoGameRunning);

    // The menu as it stood while the game ran, now that none does.
    options.FrameOptions.setVisible(true);
    // The number of sounds and the status line are the traces a cancel could leave. Both are noted
    // before the second click and must be unchanged after it.
    const std::size_t soundsBefore = game.soundNamesPlayed().size();
    const std::string statusBefore = game->form1().table.Lblinfo2.caption();
    ASSERT_TRUE(forms::click(options.LblCancelGame));
    EXPECT_EQ(game.soundNamesPlayed().size(), soundsBefore);
    EXPECT_EQ(game->form1().table.Lblinfo2.caption(), statusBefore);
    EXPECT_TRUE(game->form1().enabled());
}

TEST(SideScreensAppTest, AboutBoxUpdaterLinkOpensTheUpdaterOverTheHand)
{
    testing::TestApp game;
    agreeAndPlay(game);
    windows::Form1& form1 = game->form1();
    windows::frmUpdate& updater = game->updater();
    openMenuEntry(game, form1.options.LblAboutPix);
    ASSERT_TRUE(forms::click(game->form2().about.LabelGetVer));

    ASSERT_TRUE(updater.loaded());
    EXPECT_FALSE(game->form2().visible());
    // The expected place is worked out with CentrePanelOnHand from the updater's own size and the
    // desktop's height, so the test holds if the updater's size changes.
    const forms::Point overTheHand = windows::CentrePanelOnHand(
        form1, {updater.width(), updater.height()}, game->desktop().screenHeight());
    EXPECT_EQ(updater.left(), overTheHand.x);
    EXPECT_EQ(updater.top(), overTheHand.y);
    // The about box's closing tick leaves the game window to the updater.
    game.advance(7000ms);
    // In the test of the about box alone the same seven seconds end with form1 enabled. Here it
    // must stay disabled until the updater itself is closed.
    EXPECT_FALSE(form1.enabled());

    ASSERT_TRUE(forms::click(updater.ImgCloseWndw));
    EXPECT_FALSE(updater.loaded());
    EXPECT_TRUE(form1.enabled());
}

TEST(SideScreensAppTest, CloseBoxEndsTheProgramAfterItsCountdown)
{
    testing::TestApp game;
    int quits = 0;
    game->setOnQuit([&quits] { ++quits; });
    agreeAndPlay(game);
    ASSERT_TRUE(forms::click(game->form1().layout.ImgCloseWndw2));
    EXPECT_TRUE(game->form1().quit.FrameQuit.visible());
    // 5900 ms and then 100 ms pin the end of the countdown to the last tenth of its six seconds.
    // The count of one also shows that the quit callback doesn't run twice.
    game.advance(5900ms);
    EXPECT_EQ(quits, 0);
    game.advance(100ms);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(game->quitRequested());
    EXPECT_FALSE(game->form1().loaded());
    EXPECT_FALSE(game->form2().loaded());
    EXPECT_EQ(game.audio().tuneMode(), platform::TuneMode::NotOpen) << "the music device closed";
}

} // namespace
} // namespace corvandel::app
