// SPDX-License-Identifier: GPL-3.0-or-later
// Until the lobby window exists, a lost link asks the player whether the computer goes on with
// the game or the game is cancelled; the end of an online game gives the table back.

#include "app/LobbyStandIn.h"

#include "app/App.h"
#include "forms/Input.h"
#include "forms/MessageBox.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace corvandel::app {
namespace {

using namespace std::chrono_literals;
using engine::GamePhase;

// The game window, a direct link accepted on the Server end, and an online game begun there.
void beginOnlineGameAsServer(testing::TestApp& game)
{
    // The clock is virtual, so these 25 seconds pass at once; the start window's clicks below come
    // only after them.
    game->start();
    game.advance(25000ms);
    ASSERT_TRUE(forms::click(game->form1().start.Option1Agree));
    ASSERT_TRUE(forms::click(game->form1().start.LblLtsPlay));
    game->onlinePlay().link().btnListenServer_Click();
    ASSERT_TRUE(game.serverSocket().requestConnection("10.0.0.2"));
    // The mailbox is filled by hand with what two players would have agreed on, and before
    // LblBegin_Click, so that the game begins as an online one with this end as Server.
    engine::OnlineMailbox& mailbox = game->onlineMailbox();
    mailbox.MyRole = "Server";
    mailbox.OpponentRole = "Client";
    mailbox.OnlineGame = true;
    mailbox.LinkState = "New-Game";
    game->LblBegin_Click();
    game.advance(2500ms);
    // The game now waits on an online action, so a test that later finds this field empty knows
    // that the lost link cleared it.
    ASSERT_EQ(mailbox.PendingPlayerAction, "Cut-LowCardDeals");
}

// Null when no modal window is open and also when the modal window is of another type, so each
// caller asserts the result before using it.
forms::MessageBox* question(testing::TestApp& game)
{
    return dynamic_cast<forms::MessageBox*>(game->desktop().modalWindow());
}

TEST(LobbyStandInTest, PcContinueLetsTheComputerTakeTheOpponentsPlace)
{
    testing::TestApp game;
    beginOnlineGameAsServer(game);
    // No time is advanced after the close: the question must already be up when this call returns.
    game.serverSocket().peerCloses();
    forms::MessageBox* box = question(game);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "The Connection with your Opponent was Lost : PC continue ?");
    ASSERT_TRUE(forms::click(box->button(forms::MessageAnswer::Yes)));
    const engine::OnlineMailbox& mailbox = game->onlineMailbox();
    // Yes drops everything that belongs to the link, while the same game keeps running on the
    // engine.
    EXPECT_FALSE(mailbox.OnlineGame);
    EXPECT_EQ(mailbox.LinkState, "");
    EXPECT_EQ(mailbox.PendingPlayerAction, "");
    EXPECT_FALSE(game->engine().NoGameRunning);
    // Nobody cuts for the player in these ten seconds, so the phase stays at the cut with the
    // computer's own part done.
    game.advance(10000ms);
    EXPECT_EQ(game->engine().GamePhase, GamePhase::LowCardDeals);
    EXPECT_TRUE(game->engine().ComputerCutDone) << "the computer cuts first, as offline";
    EXPECT_TRUE(game->form1().enabled());
}

TEST(LobbyStandInTest, CancelEndsTheGameAndFreesTheTable)
{
    testing::TestApp game;
    beginOnlineGameAsServer(game);
    // The link breaks with a socket error here instead of an orderly close; both must lead to the
    // same question.
    game.serverSocket().fail(104, "Connection reset by peer");
    forms::MessageBox* box = question(game);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(forms::click(box->button(forms::MessageAnswer::No)));
    EXPECT_TRUE(game->engine().NoGameRunning);
    EXPECT_FALSE(game->onlineMailbox().OnlineGame);
    EXPECT_TRUE(game->form1().enabled());
    // Left enabled, this timer could still come due on a table that has no game.
    EXPECT_FALSE(game->form1().online.Timer2PyrLimit.enabled());
}

// Fixed answers for a lobby built outside an App; the French wording expected below rests on
// LanguageIsFrench.
class FrenchSettings final : public engine::TableSettings
{
public:
    bool LanguageIsFrench() const override { return true; }
    bool SpeedGame() const override { return false; }
    bool SkunkOn() const override { return true; }
    bool MarathonOn() const override { return false; }
    int MarathonLength() const override { return 1; }
    int BoardStyle() const override { return 1; }
    std::string PlayerName() const override { return "Ann"; }
};

TEST(LobbyStandInTest, TheQuestionSpeaksFrenchAndTheEndOfAGameGivesTheTableBack)
{
    // Each object is built on the ones before it, and the lobby comes last, so it is destroyed
    // before everything it was given. The whole App serves only to lend its online play.
    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form1 form1 {desktop};
    engine::OnlineMailbox mailbox;
    const FrenchSettings settings;
    testing::TestApp game;
    LobbyStandIn lobby(desktop, form1, mailbox, settings);
    lobby.setOnlinePlay(&game->onlinePlay());

    // The disabled window plays the table locked by an online game. The new mailbox reports no
    // lost link, so the click just unlocks the table and asks nothing.
    form1.setEnabled(false);
    lobby.LblWebOpponent_Click();
    EXPECT_TRUE(form1.enabled()) << "after a game, no lobby keeps the table locked";
    EXPECT_EQ(desktop.modalWindow(), nullptr);

    // The same click now asks the question, and the state is cut down to "Connection-Lost" as the
    // box goes up, before any answer.
    mailbox.LinkState = "Connection-Lost-Tell-Client";
    lobby.LblWebOpponent_Click();
    auto* box = dynamic_cast<forms::MessageBox*>(desktop.modalWindow());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "La Connection avec votre Adversaire a été Coupé : Ordi continu ?");
    EXPECT_EQ(mailbox.LinkState, "Connection-Lost");
    // Yes is given with no online play set on the lobby; nothing is expected afterwards, so the
    // answer only has to run through.
    lobby.setOnlinePlay(nullptr);
    box->answer(forms::MessageAnswer::Yes);
}

} // namespace
} // namespace corvandel::app
