// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig/ProgramAgainstBea.h"

#include "LobbyRig.h"
#include "forms/Input.h"
#include "rig/LoopbackPlayers.h"
#include "rig/PlayerMoves.h"

#include <gtest/gtest.h>

namespace corvandel::testing {
namespace {

using namespace std::chrono_literals;
using online::LinkRole;

// Plays Bea against a whole program: scripted lobby pages list her, and her texts are put on the
// program's own link ends. The steps build on each other: the lobby is entered, a request goes one
// way or the other, then the cuts follow, with the clock advanced so that timers can act. A fatal
// assertion leaves just the step it is in, so a caller has to check for failure before the next
// one.
constexpr const char* kAnswer = "RECUE|Confirmation";
// The link reads a text once no more bytes came for 300 ms.
constexpr auto kSettle = 400ms;

TestAppOptions programMeetingBea(LobbyPages** pages)
{
    TestAppOptions options;
    options.seed = 32;
    // Runs after this function has returned, when the services are set up, so it passes the
    // LobbyPages out through `pages`. The services own the object from the move on.
    options.replaceServices = [pages](app::PlatformServices& services) {
        auto lobbyPages = std::make_unique<LobbyPages>();
        lobbyPages->setPage(online::LobbyRequestKind::List, listReply({"Bea"}));
        lobbyPages->setPage(online::LobbyRequestKind::Lookup,
            lookupReply("Bea", "BEAPC", kBeaAddress, "1 / 1", "121"));
        lobbyPages->setPage(online::LobbyRequestKind::Begin, "#InsideDB Done #OUINON");
        lobbyPages->setPage(online::LobbyRequestKind::Remove, "#InsideDB Done #OUINON");
        *pages = lobbyPages.get();
        services.pageText = std::move(lobbyPages);
    };
    return options;
}

} // namespace

// `pages` is declared before `game`, so its null initializer has run before building the game can
// fill it in.
ProgramAgainstBea::ProgramAgainstBea()
    : game(programMeetingBea(&pages))
{ }

void ProgramAgainstBea::enterTheLobby()
{
    enterLobbyAs(game, "Ann");
}

void ProgramAgainstBea::beaSays(FakePeerSocket& end, const std::string& text)
{
    end.arrive(text);
    letTheLinkRead();
}

void ProgramAgainstBea::letTheLinkRead()
{
    game.advance(kSettle);
}

void ProgramAgainstBea::beaAnswers()
{
    if (mailbox().AwaitingAck == "sent") {
        beaSays(game.serverSocket(), kAnswer);
    }
}

void ProgramAgainstBea::beaAsks()
{
    ASSERT_TRUE(game.serverSocket().requestConnection(kBeaAddress));
    ASSERT_TRUE(lobby().LblRequestYes.shown());
    ASSERT_EQ(lobby().LblRqstName.caption(), "Bea");
}

void ProgramAgainstBea::askBea()
{
    ASSERT_EQ(lobby().LblPickOpponent[1].caption(), "Bea");
    ASSERT_TRUE(forms::click(lobby().LblPickOpponent[1]));
    game.clientSocket().acceptConnect(kBeaAddress);
}

void ProgramAgainstBea::playAsTheServer()
{
    // Without the wrapper a failed assertion in beaAsks would end beaAsks alone and the steps
    // below would run on.
    ASSERT_NO_FATAL_FAILURE(beaAsks());
    ASSERT_TRUE(forms::click(lobby().LblRequestYes));
    beaSays(game.serverSocket(), kBegin);
    game.advance(2s);
    ASSERT_TRUE(mailbox().OnlineGame);
    ASSERT_EQ(mailbox().MyRole, "Server");
    game.advance(3s);
    ASSERT_EQ(mailbox().PendingPlayerAction, "Cut-LowCardDeals");
    ASSERT_TRUE(form1().table.Lbl2PyrLimit.visible());
    beaAnswers();
}

void ProgramAgainstBea::cutAndWaitForBea()
{
    ASSERT_TRUE(forms::click(form1().table.ImgCutCards));
    ASSERT_EQ(mailbox().PendingPlayerAction, "");
    // This already holds before Bea's cut arrives, so it does not tell that she has cut.
    ASSERT_TRUE(table().ComputerCutDone);
}

void ProgramAgainstBea::beaIsGone()
{
    game.serverSocket().peerCloses();
    ASSERT_TRUE(lostLinkPanelShows());
}

void ProgramAgainstBea::beaCuts()
{
    beaAnswers();
    // Picks a position other than ComputerCutPosition, within 1 to 52: 51 gives 52, and 52 wraps
    // to 1.
    const int cut = table().ComputerCutPosition % 52 + 1;
    beaSays(game.serverSocket(), "Player-2-Cut|" + std::to_string(cut));
    game.advance(3s);
}

void ProgramAgainstBea::beaCutsFirst()
{
    std::string deck = "New-Deck|";
    for (int card = 1; card <= 52; ++card) {
        deck += std::to_string(card) + "|";
    }
    // The text reads New-Deck, the cards 1 to 52 in order, 5 and Player-1-Cut; it comes in on the
    // client end because Bea is the Server.
    beaSays(game.clientSocket(), deck + "5|Player-1-Cut");
    game.advance(5s);
    ASSERT_EQ(mailbox().PendingPlayerAction, "Cut-LowCardDeals");
}

void ProgramAgainstBea::startQuitting()
{
    ASSERT_TRUE(forms::click(form1().layout.ImgCloseWndw2));
    ASSERT_TRUE(form1().quit.FrameQuit.visible());
}

void ProgramAgainstBea::refreshWhile(const std::function<void()>& arrival)
{
    bool arrived = false;
    pages->setDuringFetch([&](const std::string& url) {
        if (!arrived && LobbyPages::kindOf(url) == online::LobbyRequestKind::List) {
            // Set before the call, so a List fetch caused by `arrival` itself does not start it
            // again.
            arrived = true;
            arrival();
        }
    });
    ASSERT_TRUE(forms::click(lobby().LblGoOnline));
    pages->setDuringFetch(nullptr);
    ASSERT_TRUE(arrived);
    ASSERT_EQ(mailbox().ListedFlag, "Listed");
}

bool ProgramAgainstBea::lostLinkPanelShows()
{
    return game->formClient().visible() && lobby().FrameRequest.visible()
        && lobby().LblRqstop.caption() == "The Connection with your Opponent was Lost :";
}

// Makes the moves the table takes now, then lets half a second pass, for at most 14,400 rounds in
// two virtual hours. Running out of time and finding an online game both give false.
bool ProgramAgainstBea::theComputerFinishesTheGame()
{
    for (auto passed = 0ms; passed < 2h; passed += 500ms) {
        while (playerActsOn(form1(), table(), false)) { }
        if (gameEnded(game)) {
            return true;
        }
        game.advance(500ms);
        if (mailbox().OnlineGame) {
            return false;
        }
    }
    return false;
}

bool ProgramAgainstBea::somethingWaitsOnAGonePeer()
{
    // One connected end gives false, since the waiting may then be for a peer that is there.
    if (link().connected(LinkRole::Client) || link().connected(LinkRole::Server)) {
        return false;
    }
    const windows::Form1Online& timers = form1().online;
    return mailbox().OnlineGame || timers.TimerConfirmSent.running()
        || timers.Timer2PyrLimit.running() || timers.TimerPeerWatch.running()
        || lobby().TimerBeginGameServer.running();
}

} // namespace corvandel::testing
