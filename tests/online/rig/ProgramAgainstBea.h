// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One player's whole program on the virtual clock, listed in the lobby as Ann, against Bea, whom
// the test plays on the program's own link ends: lobby scripts that list and know her, her
// request or her answer to Ann's, her begin, her answers and cuts, and her going away.

#include "LobbyPages.h"
#include "support/TestApp.h"

#include <chrono>
#include <functional>
#include <string>

namespace corvandel::testing {

// Bea's texts on the link.
inline constexpr const char* kBeaAddress = "10.0.0.1";
inline constexpr const char* kBeaAccepts =
    "Request|Request 121 Point Game Accepted|Bea|1 / 1|10.0.0.1|BEAPC";
inline constexpr const char* kBeaRefuses = "Request|Request to Play Refused|Bea|1 / 1|121";
inline constexpr const char* kBegin = "Request|Let Us Begin Game Now";

class ProgramAgainstBea
{
public:
    ProgramAgainstBea();
    ProgramAgainstBea(const ProgramAgainstBea&) = delete;
    ProgramAgainstBea& operator=(const ProgramAgainstBea&) = delete;

    // From the launch to Ann listed in the open lobby.
    void enterTheLobby();

    windows::Form1& form1() { return game->form1(); }
    windows::FormClientLobby& lobby() { return game->formClient().lobby; }
    engine::OnlineMailbox& mailbox() { return game->onlineMailbox(); }
    const engine::EngineState& table() { return game->engine(); }
    const online::PeerLink& link() { return game->onlinePlay().link(); }

    // Bea's text arrives on an end of the program's link and is read.
    void beaSays(FakePeerSocket& end, const std::string& text);
    // The program reads what has arrived.
    void letTheLinkRead();
    // Bea answers the game message that waits for its answer, once.
    void beaAnswers();
    // Bea asks Ann, whose lobby shows her request.
    void beaAsks();
    // Ann asks Bea, and Bea's program takes the connection.
    void askBea();
    // Ann accepts Bea's request and Bea begins: the game runs with Ann as the Server, who cuts
    // first, its move countdown running.
    void playAsTheServer();
    // Ann cuts first and the program waits for Bea's cut, which does not come.
    void cutAndWaitForBea();
    // Bea's program is gone while the game runs: the lost-link panel shows.
    void beaIsGone();
    // Bea cuts in her turn: the program decides who deals, and its window is free.
    void beaCuts();
    // Bea, the Server, cuts first and sends her deck: the program shows her card and lets Ann
    // cut.
    void beaCutsFirst();
    // Ann's quit countdown starts from the game window's close box.
    void startQuitting();
    // The refresh of the list waits for its page while Bea's message or connection arrives.
    void refreshWhile(const std::function<void()>& arrival);

    [[nodiscard]] bool lostLinkPanelShows();
    // The game goes on offline against the computer to its end, Ann playing.
    [[nodiscard]] bool theComputerFinishesTheGame();
    // An online game holds on to a link that is gone, or a timer counts for it.
    [[nodiscard]] bool somethingWaitsOnAGonePeer();

    LobbyPages* pages = nullptr;
    TestApp game;
};

} // namespace corvandel::testing
