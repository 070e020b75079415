// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/QuitCountdown.h"

#include "shell/testing/ScreensFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>

namespace corvandel::shell {
namespace {

using namespace std::chrono_literals;
using forms::Length;
using forms::Pixels;
using forms::Twips;

// Drives the quit panel on a virtual clock: a click on the close box opens it, six one-second
// ticks follow, and the program ends unless Cancel is clicked first. Each test queues the random
// draw it needs before the click or the advance that may use it, then reads captions, sounds,
// window states and lobby requests from the fixture's fakes. Later tests cover Cancel's return of
// the status line, the message for each draw and language, the lobby removal sent before the
// windows go, and the panel background. The two table-driven fixtures derive from the screens
// fixture directly, so they start without the status line and loaded windows set up here.
class QuitCountdownTest : public fixtures::ScreensFixture, public ::testing::Test
{
protected:
    // Gives the status line a known visible text for Cancel to bring back, and loads the windows
    // so that finding them unloaded later proves the quit did it. The updater is left out; the
    // order test loads it itself.
    QuitCountdownTest()
    {
        form1.table.Lblinfo2.setCaption("Your turn to play");
        form1.table.Lblinfo2.setVisible(true);
        for (forms::Window* window :
            std::initializer_list<forms::Window*> {&frmPeriod, &form3, &formServer, &formClient}) {
            window->load();
        }
    }

    // The draw picks the quit message and must be queued before the click, since the click handler
    // uses it at once. The method returns void because ASSERT_TRUE needs that, and a failed
    // assertion leaves only this helper, not the calling test.
    void clickCloseBox(int draw = 1)
    {
        random.pushRoll(draw, 6);
        ASSERT_TRUE(forms::click(form1.layout.ImgCloseWndw2));
    }
};

TEST_F(QuitCountdownTest, CountsDownFromFiveAndQuitsAfterSixSeconds)
{
    clickCloseBox();
    const windows::Form1Quit& panel = form1.quit;
    EXPECT_TRUE(panel.FrameQuit.visible());
    EXPECT_EQ(panel.LblCntDwnEnd.caption(), "5");
    // The count starts one above the figure shown: 6 against "5". That is why the first tick still
    // shows "5" and the end comes at the sixth second, not the fifth.
    EXPECT_EQ(quit.state().QuitCountdown, 6);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string> {"KXBPTYBOX1"});

    // One row for each of the first five ticks: the caption and its left edge in twips. The figure
    // moves from 360 to 350 when "3" appears and stays there, so a change of layout has to keep
    // both positions.
    const std::array<std::pair<const char*, int>, 5> steps {
        {{"5", 360}, {"4", 360}, {"3", 350}, {"2", 350}, {"1", 350}}};
    for (const auto& [shown, left] : steps) {
        scheduler.advance(1000ms);
        EXPECT_EQ(panel.LblCntDwnEnd.caption(), shown);
        EXPECT_EQ(panel.LblCntDwnEnd.left(), Length(Twips {left}));
        EXPECT_TRUE(form1.loaded());
    }
    // One sound at the click and one for each of five ticks make 6. The last tick must add none,
    // so the same number is expected again after the end.
    EXPECT_EQ(soundsPlayed().size(), 6U);
    EXPECT_EQ(soundsPlayed().back(), "KXBZOOMCRD");
    EXPECT_EQ(services.programEnds, 0);

    // Queued only now, after the five ticks, so that it is there for the tick that ends the
    // countdown.
    random.pushRoll(4, 10);
    scheduler.advance(1000ms);
    EXPECT_EQ(quit.state().QuitCountdown, 0);
    EXPECT_EQ(soundsPlayed().size(), 6U) << "no sound at the end";
    EXPECT_EQ(services.programEnds, 1);
    EXPECT_EQ(state.QuitAllFlag, "QuitAll");
    // The updater is missing from this list because it was never loaded in this test, so its state
    // would prove nothing.
    for (const forms::Window* window : std::initializer_list<const forms::Window*> {
             &frmPeriod, &form3, &form1, &formClient, &formServer, &form2}) {
        EXPECT_FALSE(window->loaded()) << window->name();
    }
    EXPECT_TRUE(pageText.requests().empty()) << "a player not listed in the lobby asks nothing";
}

TEST_F(QuitCountdownTest, QuitAllUnloadsTheWindowsInItsOrder)
{
    std::vector<std::string> unloaded;
    for (forms::Window* window : std::initializer_list<forms::Window*> {
             &frmPeriod, &formUpdate, &form3, &form1, &formClient, &formServer}) {
        // The window pointer is captured by value because the loop variable is gone when the hook
        // runs. The list of names is captured by reference so that all the hooks append to one
        // sequence.
        window->onUnload = [&unloaded, window] { unloaded.push_back(window->name()); };
    }
    formUpdate.load();
    clickCloseBox();
    random.pushRoll(1, 10);
    // A single advance has to run all six ticks, each at its own due time, so the whole quit
    // happens inside this call.
    scheduler.advance(6000ms);
    EXPECT_EQ(unloaded,
        (std::vector<std::string> {
            "FrmPeriod", "frmUpdate", "Form3", "Form1", "FormClient", "FormServer"}));
    // The hooks refer to the local list, which dies with the test body while the fixture's windows
    // live on. Without this reset, an unload during the fixture's teardown would write to a dead
    // object.
    for (forms::Window* window : std::initializer_list<forms::Window*> {
             &frmPeriod, &formUpdate, &form3, &form1, &formClient, &formServer}) {
        window->onUnload = nullptr;
    }
}

TEST_F(QuitCountdownTest, PanelStandsInThePlayAreaLeftOfTheBoard)
{
    clickCloseBox();
    // (800 - (69.3 + 171)) rounds to 560, halved; (600 - 69.3) rounds to 531, halved to even.
    EXPECT_EQ(form1.quit.FrameQuit.left(), Length(Pixels {280}));
    // 600 - 69.3 is 530.7, which becomes 531; half of that is 265.5, and the tie goes to the even
    // 266. Cutting off the fraction would give 265.
    EXPECT_EQ(form1.quit.FrameQuit.top(), Length(Pixels {266}));
}

TEST_F(QuitCountdownTest, SecondClickOnTheCloseBoxChangesNothing)
{
    clickCloseBox();
    // Two ticks have passed and the third is half due, so a click that restarted the timer would
    // shift the end. The opening sound and two tick sounds make the 3 expected below.
    scheduler.advance(2500ms);
    ASSERT_TRUE(forms::click(form1.layout.ImgCloseWndw2));
    EXPECT_EQ(form1.quit.LblCntDwnEnd.caption(), "4");
    EXPECT_EQ(soundsPlayed().size(), 3U);
    // 2500 + 3499 is 5999 ms, one short of the end. Had the second click begun a new countdown,
    // the end would come only at 8500 ms.
    scheduler.advance(3499ms);
    EXPECT_EQ(services.programEnds, 0);
    scheduler.advance(1ms);
    EXPECT_EQ(services.programEnds, 1) << "six seconds after the first click";
}

// The game window is disabled while the table is busy (the deal, the computer's play, a wait
// for the other player): the close box and Cancel still answer, and the countdown goes on.
TEST_F(QuitCountdownTest, TheCloseBoxAndCancelAnswerWhileTheGameWindowIsDisabled)
{
    form1.setEnabled(false);
    clickCloseBox();
    scheduler.advance(2000ms);
    EXPECT_EQ(form1.quit.LblCntDwnEnd.caption(), "4");
    ASSERT_TRUE(forms::click(form1.quit.LblCancel));
    EXPECT_FALSE(form1.quit.FrameQuit.visible());
    // Well beyond the six seconds of a full countdown, so a timer left running after Cancel would
    // have ended the program by now.
    scheduler.advance(10000ms);
    EXPECT_EQ(services.programEnds, 0);
    EXPECT_FALSE(forms::click(form1.table.Lblinfo2)) << "the rest of the window takes no input";

    clickCloseBox();
    scheduler.advance(6000ms);
    EXPECT_EQ(services.programEnds, 1) << "the countdown runs out on a disabled window too";
}

TEST_F(QuitCountdownTest, TheCountdownHoldsOnlyWhileAModalWindowShutsCancelOut)
{
    clickCloseBox();
    scheduler.advance(2000ms);
    ASSERT_EQ(form1.quit.LblCntDwnEnd.caption(), "4");
    // The modal window blocks the game window, Cancel included. Unlike the plain disabled state in
    // the test above, this has to stop the count, or the program could end while the player has no
    // way to refuse.
    formClient.showModal(form1, nullptr);
    scheduler.advance(20000ms);
    EXPECT_EQ(form1.quit.LblCntDwnEnd.caption(), "4");
    EXPECT_FALSE(forms::click(form1.quit.LblCancel));
    EXPECT_EQ(services.programEnds, 0);

    formClient.hide();
    // One second after the modal window goes, the caption moves by one, from "4" to "3". The 20
    // seconds spent behind it are not made up, so the player gets the rest of the time to cancel.
    scheduler.advance(1000ms);
    EXPECT_EQ(form1.quit.LblCntDwnEnd.caption(), "3");
    ASSERT_TRUE(forms::click(form1.quit.LblCancel));
    scheduler.advance(10000ms);
    EXPECT_EQ(services.programEnds, 0);
}

TEST_F(QuitCountdownTest, CancelStopsTheCountdownAndGivesTheStatusLineBack)
{
    clickCloseBox();
    scheduler.advance(2000ms);
    ASSERT_TRUE(forms::moveMouse(form1.quit.LblCancel));
    EXPECT_TRUE(form1.quit.LblCancel.font().bold);
    ASSERT_TRUE(forms::click(form1.quit.LblCancel));
    // A countdown that ran out leaves 0 and a cancelled one leaves 9, so the two endings can be
    // told apart from the state alone.
    EXPECT_EQ(quit.state().QuitCountdown, 9);
    EXPECT_FALSE(form1.quit.FrameQuit.visible());
    // Cancel moves the panel as well as hiding it, so the next opening has to set its position
    // again.
    EXPECT_EQ(form1.quit.FrameQuit.top(), Length(Pixels {500}));
    EXPECT_FALSE(form1.quit.LblCancel.font().bold);
    EXPECT_EQ(form1.table.Lblinfo2.caption(), "Your turn to play");
    EXPECT_EQ(quit.state().SavedInfoLine, "");

    scheduler.advance(10000ms);
    EXPECT_EQ(services.programEnds, 0);
    EXPECT_TRUE(form1.loaded());

    clickCloseBox();
    EXPECT_EQ(form1.quit.LblCntDwnEnd.caption(), "5") << "a new countdown starts from 5";
}

TEST_F(QuitCountdownTest, CancelWithAnEmptySavedLineHidesTheStatusLine)
{
    form1.table.Lblinfo2.setCaption("");
    clickCloseBox();
    ASSERT_TRUE(forms::click(form1.quit.LblCancel));
    EXPECT_FALSE(form1.table.Lblinfo2.visible());
}

// A hidden status line keeps its last words; Cancel gives back only what the player saw, so no
// quit message stays on the line after a second quit is taken back.
TEST_F(QuitCountdownTest, CancelLeavesAHiddenStatusLineHiddenEachTime)
{
    form1.table.Lblinfo2.setCaption("Cut the Cards");
    form1.table.Lblinfo2.setVisible(false);
    // The second round is the one that matters: if the first quit's message had been kept as the
    // line to give back, it would show up at the second Cancel. Draws 1 and 2 give different
    // texts.
    for (const int draw : {1, 2}) {
        clickCloseBox(draw);
        ASSERT_TRUE(form1.table.Lblinfo2.visible());
        ASSERT_TRUE(forms::click(form1.quit.LblCancel));
        EXPECT_FALSE(form1.table.Lblinfo2.visible()) << "after quit " << draw;
    }
}

TEST_F(QuitCountdownTest, CancelLeavesTheStatusLineToARunningPulse)
{
    clickCloseBox();
    // The pulse starts after the click, so "Not now" is newer than the line saved when the panel
    // opened. Cancel must leave it alone, whereas a prompt already pulsing before the click is
    // given back, as the next test shows.
    form1.layout.TimerNotAllow.setEnabled(true);
    form1.table.Lblinfo2.setCaption("Not now");
    ASSERT_TRUE(forms::click(form1.quit.LblCancel));
    EXPECT_EQ(form1.table.Lblinfo2.caption(), "Not now");
    EXPECT_TRUE(form1.table.Lblinfo2.visible());
    form1.layout.TimerNotAllow.setEnabled(false);
}

// The prompt the player was answering comes back as it was, while its pulse goes on.
TEST_F(QuitCountdownTest, CancelGivesBackAPulsingPromptWithItsColour)
{
    const forms::Colour promptColour = forms::rgb(0, 0, 160);
    form1.table.Lblinfo2.setCaption("Throw two cards into the crib");
    form1.table.Lblinfo2.setForeColor(promptColour);
    form1.layout.TimerNotAllow.setEnabled(true);
    clickCloseBox();
    // Makes sure the quit message really took the prompt's place; otherwise finding the prompt
    // after Cancel would prove nothing.
    ASSERT_NE(form1.table.Lblinfo2.caption(), "Throw two cards into the crib");
    // Lets one countdown tick pass with the pulse running, so the saved text and colour must
    // survive both timers.
    scheduler.advance(1500ms);
    ASSERT_TRUE(forms::click(form1.quit.LblCancel));
    EXPECT_EQ(form1.table.Lblinfo2.caption(), "Throw two cards into the crib");
    EXPECT_EQ(form1.table.Lblinfo2.foreColor(), promptColour);
    EXPECT_TRUE(form1.table.Lblinfo2.visible());
    form1.layout.TimerNotAllow.setEnabled(false);
}

TEST_F(QuitCountdownTest, MouseAroundTheCancelButtonUnboldsIt)
{
    clickCloseBox();
    ASSERT_TRUE(forms::moveMouse(form1.quit.LblCancel));
    // The pointer goes from the label to the picture around it. The move over the picture is what
    // takes the bold off.
    ASSERT_TRUE(forms::moveMouse(form1.quit.ImgCancel));
    EXPECT_FALSE(form1.quit.LblCancel.font().bold);
}

struct MessageRow
{
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    std::string_view name;
    int draw;
    bool french;
    std::string_view message;
};

// Each language has three texts for six draws, but pairs them differently: English joins 1 with 6,
// 2 with 5 and 3 with 4; French joins 1 with 3, 2 with 4 and 5 with 6. Hence a row for every draw.
// The spaces that end the texts count in the comparison.
constexpr MessageRow kMessageRows[] = {
    {"EnglishOne",
        1,
        false,
        "A few seconds left before the Game Ends to confirm or to Cancel your request  "},
    {"EnglishTwo", 2, false, "You have a few seconds to change your mind before the Game Ends "},
    {"EnglishThree",
        3,
        false,
        "The Game Will End in a few seconds, push Cancel button to change your mind "},
    {"EnglishFour",
        4,
        false,
        "The Game Will End in a few seconds, push Cancel button to change your mind "},
    {"EnglishFive", 5, false, "You have a few seconds to change your mind before the Game Ends "},
    {"EnglishSix",
        6,
        false,
        "A few seconds left before the Game Ends to confirm or to Cancel your request  "},
    {"FrenchOne",
        1,
        true,
        "Le Jeu se terminera dans quelques secondes, pousser le bouton Annuler si vous changer "
        "d'avis "},
    {"FrenchTwo",
        2,
        true,
        "Vous avez quelques secondes pour changer d'avis avant que le Jeu ne cesse "},
    {"FrenchThree",
        3,
        true,
        "Le Jeu se terminera dans quelques secondes, pousser le bouton Annuler si vous changer "
        "d'avis "},
    {"FrenchFour",
        4,
        true,
        "Vous avez quelques secondes pour changer d'avis avant que le Jeu ne cesse "},
    {"FrenchFive",
        5,
        true,
        "Quelques secondes avant que le Jeu ne cesse pour confirmer ou Annuler votre requête "},
    {"FrenchSix",
        6,
        true,
        "Quelques secondes avant que le Jeu ne cesse pour confirmer ou Annuler votre requête "},
};

class QuitMessageTest : public fixtures::ScreensFixture, public ::testing::TestWithParam<MessageRow>
{ };

TEST_P(QuitMessageTest, StatusLineTellsTheDrawnMessage)
{
    const MessageRow& row = GetParam();
    state.LanguageIsFrench = row.french;
    // The line starts hidden and red so that the checks for visible and black can pass only if the
    // click changed both.
    form1.table.Lblinfo2.setVisible(false);
    form1.table.Lblinfo2.setForeColor(forms::rgb(200, 0, 0));
    random.pushRoll(row.draw, 6);
    ASSERT_TRUE(forms::click(form1.layout.ImgCloseWndw2));
    EXPECT_EQ(form1.table.Lblinfo2.caption(), row.message);
    EXPECT_TRUE(form1.table.Lblinfo2.visible());
    EXPECT_EQ(form1.table.Lblinfo2.foreColor(), forms::colours::kBlack);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, QuitMessageTest, ::testing::ValuesIn(kMessageRows), [](const auto& info) {
        // GoogleTest wants a std::string as the name, and a string_view does not convert to one by
        // itself.
        return std::string(info.param.name);
    });

TEST_F(QuitCountdownTest, ListedPlayerLeavesTheLobbyWithinAFewSecondsBeforeTheQuit)
{
    services.listedFlag = "Listed";
    services.myIp = "192.0.2.44";
    const std::string removal = "https://games.example.org/ZEZadoziva/Cribbage-Live-04.php"
                                "?xPass=pass%20word&dowhat=Effacer&myip=192.0.2.44";
    pageText.setPage(removal, "Effacer OK");
    // Starts false, so the test also fails if the hook is never called. The hook looks at the game
    // window in the middle of the request, the one moment when the order of request and unloading
    // can be seen.
    bool windowsStillThere = false;
    pageText.setDuringFetch(
        [&](const std::string&) { windowsStillThere = form1.loaded() && !form1.enabled(); });
    clickCloseBox();
    scheduler.advance(5000ms);
    random.pushRoll(4, 10);
    scheduler.advance(1000ms);
    EXPECT_EQ(pageText.requests(), std::vector<std::string> {removal});
    EXPECT_EQ(pageText.bounds().front(), QuitCountdown::kLobbyRemovalBound);
    // Keeps the wait short whatever value the constant is given later: the player has already
    // waited six seconds when the request starts.
    EXPECT_LE(QuitCountdown::kLobbyRemovalBound, std::chrono::seconds(5));
    EXPECT_TRUE(windowsStillThere) << "the request goes before QuitAll, with the window disabled";
    EXPECT_EQ(services.lobbyReplies, std::vector<std::string> {"Effacer OK"});
    EXPECT_EQ(services.programEnds, 1);
}

TEST_F(QuitCountdownTest, CancelReachingTheButtonOnceTheQuitHasBegunChangesNothing)
{
    services.listedFlag = "Listed";
    bool cancelTaken = false;
    pageText.setDuringFetch([&](const std::string&) {
        // Another event handled during the wait enables the game window again.
        form1.setEnabled(true);
        // The click lands while the quit is waiting for the lobby. Had it been obeyed, the count
        // would be 9 and the panel hidden; the checks below expect 0 and a visible panel.
        cancelTaken = forms::click(form1.quit.LblCancel);
    });
    clickCloseBox();
    random.pushRoll(1, 10);
    scheduler.advance(6000ms);
    EXPECT_TRUE(cancelTaken) << "the click reached the button";
    EXPECT_EQ(quit.state().QuitCountdown, 0);
    EXPECT_TRUE(form1.quit.FrameQuit.visible()) << "the panel stays until the program ends";
    EXPECT_EQ(services.programEnds, 1);
}

TEST_F(QuitCountdownTest, PlayerListedByALobbyOfItsOwnLeavesThatLobby)
{
    services.listedFlag = "Listed";
    services.myIp = "192.0.2.44";
    // Only the scheme, host and port of the request change with this setting; the path and the
    // query stay as in the default case.
    settings.LobbyHost = "http://192.168.1.20:8080";
    const std::string removal = "http://192.168.1.20:8080/ZEZadoziva/Cribbage-Live-04.php"
                                "?xPass=pass%20word&dowhat=Effacer&myip=192.0.2.44";
    pageText.setPage(removal, "Effacer OK");
    clickCloseBox();
    random.pushRoll(4, 10);
    scheduler.advance(6000ms);
    EXPECT_EQ(pageText.requests(), std::vector<std::string> {removal});
    EXPECT_EQ(services.lobbyReplies, std::vector<std::string> {"Effacer OK"});
    EXPECT_EQ(services.programEnds, 1);
}

TEST_F(QuitCountdownTest, LobbyThatDoesNotAnswerStillLetsTheGameQuit)
{
    services.listedFlag = "Listed";
    clickCloseBox();
    // No page was set for the fake, so the request finds no answer. It must be made just once,
    // with no second try to hold up the quit.
    random.pushRoll(1, 10);
    scheduler.advance(6000ms);
    EXPECT_EQ(pageText.requests().size(), 1U);
    EXPECT_EQ(services.lobbyReplies, std::vector<std::string> {""});
    EXPECT_EQ(services.programEnds, 1);
}

struct BackgroundRow
{
    std::string_view name;
    std::string_view colourSet;
    int store; // 0 when the picture stays
};

// Seven sets have a picture of their own. "Teal" stands for a name outside them, for which the
// panel keeps the picture it had.
constexpr BackgroundRow kBackgroundRows[] = {
    {"Blue", "Blue", 1},
    {"Gold", "Gold", 2},
    {"Green", "Green", 3},
    {"Orange", "Orange", 4},
    {"Pink", "Pink", 5},
    {"Purple", "Purple", 6},
    {"White", "White", 7},
    {"Other", "Teal", 0},
};

class QuitBackgroundTest : public fixtures::ScreensFixture,
                           public ::testing::TestWithParam<BackgroundRow>
{ };

TEST_P(QuitBackgroundTest, PanelWearsTheColourSetsBackground)
{
    const BackgroundRow& row = GetParam();
    // Entry 50 is used by no row, so a picture that stayed is not taken for one that was chosen.
    // It has to be put on the panel before the click, which is when the background is picked.
    const forms::PicturePtr before = services.quitBackgrounds.at(50);
    form1.quit.ImgBckQuit.setPicture(before);
    services.colourSet = row.colourSet;
    random.pushRoll(1, 6);
    ASSERT_TRUE(forms::click(form1.layout.ImgCloseWndw2));
    EXPECT_EQ(form1.quit.ImgBckQuit.picture(),
        row.store == 0 ? before : services.quitBackgrounds.at(row.store));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, QuitBackgroundTest, ::testing::ValuesIn(kBackgroundRows), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::shell
