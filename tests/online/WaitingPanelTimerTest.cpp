// SPDX-License-Identifier: GPL-3.0-or-later
// Every panel or window that waits for the player during an online game or its agreement, with
// each timer that can fire beneath it, answered at once or once that timer has fired: every
// button of the panel still takes the click and does what it says, the game window ends
// enabled, and nothing waits on a peer that is gone. The player's whole program runs on the
// virtual clock; the test plays the other player on the program's own link ends.

#include "forms/Input.h"
#include "rig/ProgramAgainstBea.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace corvandel::testing {
namespace {

using namespace std::chrono_literals;
using online::LinkRole;

// Past each timer: the move time limit (30 s), the silence rule and the wait for the begin
// (90 s), the quit countdown (5 s).
constexpr auto kPastTheMoveLimit = 35s;
constexpr auto kPastTheSilenceRule = 95s;
constexpr auto kPastTheQuitCountdown = 10s;
// A quit begun 27 s into a move: the move's limit comes while the countdown still runs.
constexpr auto kPastTheMoveLimitWithinTheQuit = 4s;
// The acceptor still waits for the begin a second before a minute has passed.
constexpr auto kWithinTheBeginWait = 59s;

enum class Panel
{
    LostLink,
    Request,
    PlayNow,
    Refusal,
    QuitCountdown,
    OptionsMenu,
    Statistics,
};

enum class Beneath
{
    MoveLimit,
    SilenceRule,
    BeginWait,
    LobbyRefresh,
    QuitCountdown,
};

enum class When
{
    AtOnce,
    AfterItFired,
};

// The button the player answers with.
enum class Answer
{
    PcContinue,
    Cancel,
    LobbyCloseBox,
    Accept,
    Decline,
    PlayNow,
    QuitCancel,
    CribOptions,
    CancelGame,
    StatisticsCloseBox,
};

struct PanelRow
{
    const char* name;
    Panel panel;
    Beneath beneath;
    When when;
    Answer answer;
};

constexpr PanelRow kRows[] {
    {"LostLinkOverTheMoveLimitAtOncePcContinue",
        Panel::LostLink,
        Beneath::MoveLimit,
        When::AtOnce,
        Answer::PcContinue},
    {"LostLinkOverTheMoveLimitAtOnceCancel",
        Panel::LostLink,
        Beneath::MoveLimit,
        When::AtOnce,
        Answer::Cancel},
    {"LostLinkOverTheMoveLimitAtOnceCloseBox",
        Panel::LostLink,
        Beneath::MoveLimit,
        When::AtOnce,
        Answer::LobbyCloseBox},
    {"LostLinkOverTheMoveLimitLatePcContinue",
        Panel::LostLink,
        Beneath::MoveLimit,
        When::AfterItFired,
        Answer::PcContinue},
    {"LostLinkOverTheMoveLimitLateCancel",
        Panel::LostLink,
        Beneath::MoveLimit,
        When::AfterItFired,
        Answer::Cancel},
    {"LostLinkOverTheMoveLimitLateCloseBox",
        Panel::LostLink,
        Beneath::MoveLimit,
        When::AfterItFired,
        Answer::LobbyCloseBox},
    {"LostLinkBySilenceLatePcContinue",
        Panel::LostLink,
        Beneath::SilenceRule,
        When::AfterItFired,
        Answer::PcContinue},
    {"LostLinkBySilenceLateCancel",
        Panel::LostLink,
        Beneath::SilenceRule,
        When::AfterItFired,
        Answer::Cancel},
    {"LostLinkOverTheQuitCountdownAtOncePcContinue",
        Panel::LostLink,
        Beneath::QuitCountdown,
        When::AtOnce,
        Answer::PcContinue},
    {"LostLinkOverTheQuitCountdownLateCancel",
        Panel::LostLink,
        Beneath::QuitCountdown,
        When::AfterItFired,
        Answer::Cancel},
    {"RequestAcceptedAndBegunWithinTheBeginWait",
        Panel::Request,
        Beneath::BeginWait,
        When::AtOnce,
        Answer::Accept},
    {"RequestAcceptedAndNeverBegunPastTheBeginWait",
        Panel::Request,
        Beneath::BeginWait,
        When::AfterItFired,
        Answer::Cancel},
    {"RequestDuringTheLobbyRefreshAccepted",
        Panel::Request,
        Beneath::LobbyRefresh,
        When::AfterItFired,
        Answer::Accept},
    {"RequestDuringTheLobbyRefreshDeclined",
        Panel::Request,
        Beneath::LobbyRefresh,
        When::AfterItFired,
        Answer::Decline},
    {"PlayNowWithinTheBeginWait",
        Panel::PlayNow,
        Beneath::BeginWait,
        When::AtOnce,
        Answer::PlayNow},
    {"PlayNowPastTheBeginWait",
        Panel::PlayNow,
        Beneath::BeginWait,
        When::AfterItFired,
        Answer::Cancel},
    {"PlayNowAfterTheLobbyRefresh",
        Panel::PlayNow,
        Beneath::LobbyRefresh,
        When::AfterItFired,
        Answer::PlayNow},
    {"RefusalAfterTheLobbyRefresh",
        Panel::Refusal,
        Beneath::LobbyRefresh,
        When::AfterItFired,
        Answer::Cancel},
    {"RefusalOverTheQuitCountdownAtOnce",
        Panel::Refusal,
        Beneath::QuitCountdown,
        When::AtOnce,
        Answer::Cancel},
    {"RefusalOverTheQuitCountdownLate",
        Panel::Refusal,
        Beneath::QuitCountdown,
        When::AfterItFired,
        Answer::Cancel},
    {"QuitCountdownOverTheMoveLimitAtOnce",
        Panel::QuitCountdown,
        Beneath::MoveLimit,
        When::AtOnce,
        Answer::QuitCancel},
    {"QuitCountdownOverTheForcedMove",
        Panel::QuitCountdown,
        Beneath::MoveLimit,
        When::AfterItFired,
        Answer::QuitCancel},
    {"CribOptionsOverTheForcedMove",
        Panel::OptionsMenu,
        Beneath::MoveLimit,
        When::AfterItFired,
        Answer::CribOptions},
    {"CancelGameOverTheForcedMove",
        Panel::OptionsMenu,
        Beneath::MoveLimit,
        When::AfterItFired,
        Answer::CancelGame},
    {"StatisticsOverTheForcedMove",
        Panel::Statistics,
        Beneath::MoveLimit,
        When::AfterItFired,
        Answer::StatisticsCloseBox},
    {"StatisticsOverALinkLostBySilence",
        Panel::Statistics,
        Beneath::SilenceRule,
        When::AfterItFired,
        Answer::StatisticsCloseBox},
};

class WaitingPanelTimerTest : public ::testing::TestWithParam<PanelRow>, protected ProgramAgainstBea
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(enterTheLobby()); }

    // The panel of the row shows, with its timer running beneath.
    void bringUpThePanel(const PanelRow& row);
    // The time passes that the row lets pass before the player answers.
    void letTimePass(const PanelRow& row);
    // Every button of the panel takes a click now.
    void expectEveryButtonAnswers(const PanelRow& row);
    // The player answers, and the answer does what it says.
    void answer(const PanelRow& row);
    // Bea's answer to Ann's request arrives, while a refresh of the list waits or not.
    void beaAnswersTheRequest(const char* text, bool duringARefresh)
    {
        if (duringARefresh) {
            ASSERT_NO_FATAL_FAILURE(refreshWhile([&] { game.clientSocket().arrive(text); }));
            letTheLinkRead();
        } else {
            beaSays(game.clientSocket(), text);
        }
    }
    // After CANCEL or the lobby's close box, what the row's panel promised.
    void expectCancelled(const PanelRow& row);
};

void WaitingPanelTimerTest::bringUpThePanel(const PanelRow& row)
{
    switch (row.panel) {
    case Panel::LostLink:
        ASSERT_NO_FATAL_FAILURE(playAsTheServer());
        if (row.beneath == Beneath::SilenceRule) {
            ASSERT_NO_FATAL_FAILURE(cutAndWaitForBea());
            game.advance(kPastTheSilenceRule);
            ASSERT_TRUE(lostLinkPanelShows()) << "a peer silent for 90 s is lost";
            return;
        }
        if (row.beneath == Beneath::QuitCountdown) {
            ASSERT_NO_FATAL_FAILURE(startQuitting());
        }
        ASSERT_NO_FATAL_FAILURE(beaIsGone());
        return;
    case Panel::Request:
        if (row.beneath == Beneath::LobbyRefresh) {
            ASSERT_NO_FATAL_FAILURE(refreshWhile([this] { beaAsks(); }));
        } else {
            ASSERT_NO_FATAL_FAILURE(beaAsks());
        }
        return;
    case Panel::PlayNow:
        ASSERT_NO_FATAL_FAILURE(askBea());
        ASSERT_NO_FATAL_FAILURE(
            beaAnswersTheRequest(kBeaAccepts, row.beneath == Beneath::LobbyRefresh));
        ASSERT_TRUE(lobby().LblBeginNow.receivesInput());
        return;
    case Panel::Refusal:
        ASSERT_NO_FATAL_FAILURE(askBea());
        if (row.beneath == Beneath::QuitCountdown) {
            // The player waits for Bea's answer in the game window, told when it comes, and
            // begins to quit meanwhile.
            ASSERT_TRUE(forms::click(lobby().ImgHideOpponents));
            ASSERT_FALSE(game->formClient().visible());
            ASSERT_NO_FATAL_FAILURE(startQuitting());
        }
        ASSERT_NO_FATAL_FAILURE(
            beaAnswersTheRequest(kBeaRefuses, row.beneath == Beneath::LobbyRefresh));
        ASSERT_TRUE(game->formClient().visible());
        ASSERT_EQ(lobby().LblRqstop.caption(), "Your Request to Play a Game was Refused :");
        return;
    case Panel::QuitCountdown:
        ASSERT_NO_FATAL_FAILURE(playAsTheServer());
        // The player begins to quit as the move's time runs out.
        game.advance(27s);
        ASSERT_NO_FATAL_FAILURE(startQuitting());
        return;
    case Panel::OptionsMenu:
        ASSERT_NO_FATAL_FAILURE(playAsTheServer());
        ASSERT_TRUE(forms::click(form1().options.LblMainOps));
        ASSERT_TRUE(form1().options.LblCancelGame.receivesInput());
        return;
    case Panel::Statistics:
        ASSERT_NO_FATAL_FAILURE(playAsTheServer());
        ASSERT_TRUE(forms::click(form1().options.LblMainOps));
        ASSERT_TRUE(forms::click(form1().options.LblHighScores));
        ASSERT_TRUE(game->form2().statistics.ImgHideScores.receivesInput());
        return;
    }
}

void WaitingPanelTimerTest::letTimePass(const PanelRow& row)
{
    if (row.panel == Panel::Request && row.beneath == Beneath::BeginWait) {
        // The player accepts at once; the wait for Bea's begin runs beneath the panel.
        ASSERT_TRUE(forms::click(lobby().LblRequestYes));
    }
    if (row.when == When::AtOnce) {
        if (row.beneath == Beneath::BeginWait) {
            game.advance(kWithinTheBeginWait);
        }
        return;
    }
    switch (row.beneath) {
    case Beneath::MoveLimit:
        game.advance(
            row.panel == Panel::QuitCountdown ? kPastTheMoveLimitWithinTheQuit : kPastTheMoveLimit);
        if (row.panel == Panel::LostLink) {
            // Nothing counted on for the gone peer: the cut is still the player's own.
            EXPECT_FALSE(form1().online.Timer2PyrLimit.running());
            EXPECT_FALSE(form1().table.Lbl2PyrLimit.visible());
            EXPECT_FALSE(table().ComputerCutDone) << "no move was made for a gone peer";
            EXPECT_EQ(mailbox().PendingPlayerAction, "Cut-LowCardDeals");
        } else {
            EXPECT_TRUE(table().ComputerCutDone) << "the move was made for the player";
            // Under a quit that still counts, Bea cuts once the player has answered it.
            if (row.panel != Panel::QuitCountdown) {
                beaCuts();
            }
        }
        break;
    case Beneath::SilenceRule:
        if (row.panel == Panel::Statistics) {
            game.advance(kPastTheMoveLimit);
            beaAnswers();
            game.advance(kPastTheSilenceRule);
            ASSERT_TRUE(lostLinkPanelShows()) << "a peer silent for 90 s is lost";
            // The lost-link panel comes over the statistics; the player lets the computer go on.
            EXPECT_TRUE(lobby().LblOrdiCont.receivesInput());
            ASSERT_TRUE(forms::click(lobby().LblOrdiCont));
            EXPECT_FALSE(mailbox().OnlineGame);
        } else {
            game.advance(kPastTheSilenceRule);
        }
        break;
    case Beneath::BeginWait:
        if (row.panel == Panel::Request) {
            game.advance(kPastTheSilenceRule);
        } else {
            // The acceptor dropped the caller at the end of its wait.
            game.advance(kPastTheSilenceRule);
            game.clientSocket().peerCloses();
        }
        break;
    case Beneath::LobbyRefresh:
        break;
    case Beneath::QuitCountdown:
        game.advance(kPastTheQuitCountdown);
        EXPECT_FALSE(game->quitRequested())
            << "the countdown waits while the player cannot answer it";
        break;
    }
}

void WaitingPanelTimerTest::expectEveryButtonAnswers(const PanelRow& row)
{
    const windows::Form1Options& options = form1().options;
    std::vector<const forms::Control*> buttons;
    switch (row.panel) {
    case Panel::LostLink:
        buttons = {&lobby().LblAnnulerGame, &lobby().LblOrdiCont, &lobby().ImgHideOpponents};
        break;
    case Panel::Request:
        if (row.beneath == Beneath::BeginWait) {
            // Accepted: the panel waits for the begin, then tells that Bea never gave it.
            buttons = {&lobby().ImgHideOpponents};
            if (row.when == When::AfterItFired) {
                buttons.push_back(&lobby().LblAnnulerGame);
            }
        } else {
            buttons = {&lobby().LblRequestYes, &lobby().LblRequestNo, &lobby().ImgHideOpponents};
        }
        break;
    case Panel::PlayNow:
        if (row.when == When::AfterItFired && row.beneath == Beneath::BeginWait) {
            buttons = {&lobby().LblAnnulerGame, &lobby().ImgHideOpponents};
        } else {
            buttons = {&lobby().LblBeginNow, &lobby().ImgHideOpponents};
        }
        break;
    case Panel::Refusal:
        buttons = {&lobby().LblAnnulerGame, &lobby().ImgHideOpponents};
        break;
    case Panel::QuitCountdown:
        buttons = {&form1().quit.LblCancel};
        break;
    case Panel::OptionsMenu:
        buttons = {&options.LblShowCribOptions, &options.LblCancelGame, &options.ImgHideOptions};
        break;
    case Panel::Statistics:
        buttons = {&game->form2().statistics.ImgHideScores};
        break;
    }
    for (const forms::Control* button : buttons) {
        EXPECT_TRUE(button->receivesInput()) << button->name() << " takes no click";
    }
}

void WaitingPanelTimerTest::answer(const PanelRow& row)
{
    windows::Form1Options& options = form1().options;
    switch (row.answer) {
    case Answer::PcContinue:
        ASSERT_TRUE(forms::click(lobby().LblOrdiCont));
        EXPECT_FALSE(game->formClient().visible());
        EXPECT_FALSE(mailbox().OnlineGame);
        if (row.beneath == Beneath::QuitCountdown) {
            ASSERT_TRUE(forms::click(form1().quit.LblCancel)) << "the quit is still the player's";
        }
        EXPECT_TRUE(theComputerFinishesTheGame());
        break;
    case Answer::Cancel:
        ASSERT_TRUE(forms::click(lobby().LblAnnulerGame));
        ASSERT_NO_FATAL_FAILURE(expectCancelled(row));
        break;
    case Answer::LobbyCloseBox:
        ASSERT_TRUE(forms::click(lobby().ImgHideOpponents));
        ASSERT_NO_FATAL_FAILURE(expectCancelled(row));
        break;
    case Answer::Accept:
        if (row.beneath == Beneath::BeginWait) {
            // Accepted at once; Bea begins within the wait.
            beaSays(game.serverSocket(), kBegin);
            game.advance(2s);
        } else {
            ASSERT_TRUE(forms::click(lobby().LblRequestYes));
            EXPECT_TRUE(game.serverSocket().sent().back().starts_with(
                "Request|Request 121 Point Game Accepted|Ann|"));
            beaSays(game.serverSocket(), kBegin);
            game.advance(2s);
        }
        EXPECT_TRUE(mailbox().OnlineGame);
        EXPECT_EQ(mailbox().MyRole, "Server");
        EXPECT_FALSE(game->formClient().visible());
        game.advance(3s);
        beaAnswers();
        EXPECT_EQ(mailbox().PendingPlayerAction, "Cut-LowCardDeals");
        break;
    case Answer::Decline:
        ASSERT_TRUE(forms::click(lobby().LblRequestNo));
        EXPECT_EQ(
            game.serverSocket().sent().back(), "Request|Request to Play Refused|Ann|0 / 0|121");
        EXPECT_EQ(link().state(LinkRole::Server), platform::PeerSocketState::Listening);
        EXPECT_FALSE(lobby().FrameRequest.visible());
        ASSERT_TRUE(forms::click(lobby().ImgHideOpponents));
        break;
    case Answer::PlayNow:
        ASSERT_TRUE(forms::click(lobby().LblBeginNow));
        EXPECT_EQ(game.clientSocket().sent().back(), kBegin);
        EXPECT_TRUE(mailbox().OnlineGame);
        EXPECT_EQ(mailbox().MyRole, "Client");
        EXPECT_FALSE(game->formClient().visible());
        ASSERT_NO_FATAL_FAILURE(beaCutsFirst());
        break;
    case Answer::QuitCancel:
        ASSERT_TRUE(forms::click(form1().quit.LblCancel));
        EXPECT_FALSE(form1().quit.FrameQuit.visible());
        if (row.when == When::AtOnce) {
            game.advance(kPastTheMoveLimit);
        }
        beaCuts();
        game.advance(kPastTheQuitCountdown);
        EXPECT_TRUE(mailbox().OnlineGame);
        break;
    case Answer::CribOptions:
        ASSERT_TRUE(forms::click(options.LblShowCribOptions));
        EXPECT_FALSE(options.FrameCribOptions.visible());
        EXPECT_EQ(form1().table.Lblinfo2.caption(),
            "Game Still Being Played, Cribbage Options Presently Unavailable");
        EXPECT_TRUE(mailbox().OnlineGame);
        break;
    case Answer::CancelGame:
        ASSERT_TRUE(forms::click(options.LblCancelGame));
        EXPECT_TRUE(table().NoGameRunning);
        EXPECT_FALSE(mailbox().OnlineGame);
        EXPECT_FALSE(game->formClient().visible()) << "a cancel shows no lost-link panel";
        break;
    case Answer::StatisticsCloseBox:
        ASSERT_TRUE(forms::click(game->form2().statistics.ImgHideScores));
        EXPECT_FALSE(game->form2().visible());
        if (row.beneath == Beneath::SilenceRule) {
            EXPECT_TRUE(theComputerFinishesTheGame());
        }
        break;
    }
}

void WaitingPanelTimerTest::expectCancelled(const PanelRow& row)
{
    windows::Form1Options& options = form1().options;
    if (row.panel == Panel::LostLink) {
        EXPECT_FALSE(game->formClient().visible());
        EXPECT_TRUE(table().NoGameRunning) << "the game is cancelled";
        EXPECT_FALSE(mailbox().OnlineGame);
        if (row.beneath == Beneath::QuitCountdown) {
            ASSERT_TRUE(forms::click(form1().quit.LblCancel));
        }
        // The options are free again, and the lobby opens afresh.
        ASSERT_TRUE(forms::click(options.LblMainOps));
        ASSERT_TRUE(forms::click(options.LblShowCribOptions));
        EXPECT_TRUE(options.FrameCribOptions.shown());
        ASSERT_TRUE(forms::click(options.LblWebOpponent));
        EXPECT_EQ(lobby().LblPickOpponent[1].caption(), "Unavailable");
        ASSERT_TRUE(forms::click(lobby().ImgHideOpponents));
    } else if (row.panel == Panel::Refusal) {
        EXPECT_FALSE(lobby().FrameRequest.visible());
        ASSERT_TRUE(forms::click(lobby().ImgHideOpponents));
        if (row.beneath == Beneath::QuitCountdown) {
            ASSERT_TRUE(forms::click(form1().quit.LblCancel));
        }
    } else if (row.panel == Panel::Request) {
        // Told that Bea never began: still listed, listening for the next request.
        EXPECT_FALSE(lobby().FrameRequest.visible());
        EXPECT_EQ(mailbox().ListedFlag, "Listed");
        EXPECT_EQ(link().state(LinkRole::Server), platform::PeerSocketState::Listening);
        ASSERT_TRUE(forms::click(lobby().ImgHideOpponents));
    } else {
        // Told that Bea's program is gone: the lobby opens afresh.
        EXPECT_TRUE(game->formClient().visible());
        EXPECT_FALSE(lobby().FrameRequest.visible());
        EXPECT_EQ(lobby().LblPickOpponent[1].caption(), "Unavailable");
        ASSERT_TRUE(forms::click(lobby().ImgHideOpponents));
    }
}

TEST_P(WaitingPanelTimerTest, EveryButtonStillDoesWhatItSaysAndNothingWaitsOnAGonePeer)
{
    const PanelRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(bringUpThePanel(row));
    ASSERT_NO_FATAL_FAILURE(letTimePass(row));
    expectEveryButtonAnswers(row);
    ASSERT_NO_FATAL_FAILURE(answer(row));

    game.advance(5s);
    EXPECT_TRUE(form1().receivesInput()) << "the game window ends enabled";
    EXPECT_FALSE(somethingWaitsOnAGonePeer());
    EXPECT_FALSE(game->quitRequested());
}

INSTANTIATE_TEST_SUITE_P(WaitingPanelTimerTest,
    WaitingPanelTimerTest,
    ::testing::ValuesIn(kRows),
    [](const ::testing::TestParamInfo<PanelRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvandel::testing
