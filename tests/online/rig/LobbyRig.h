// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby on a virtual clock: the lobby window and the game window, the lobby's state and the
// online mailbox, recording services, a peer link the test drives, and pages the test sets.

#include "FakeLobbyNeeds.h"
#include "LobbyPages.h"
#include "engine/OnlineMailbox.h"
#include "forms/Clock.h"
#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "online/Lobby.h"
#include "online/LobbyState.h"
#include "platform/Settings.h"
#include "support/ScriptedRandom.h"
#include "windows/Form1.h"
#include "windows/FormClient.h"

#include <chrono>
#include <string>

namespace corvandel::testing {

// A list reply of the lobby: the listed flag, the own address, and entries of names, each at
// the address 10.0.0.k with record "k / 1" and game length 121.
[[nodiscard]] std::string listReply(const std::vector<std::string>& names,
    const std::string& listed = "Listed",
    const std::string& myIp = "192.0.2.7");
// The lookup reply of one player.
[[nodiscard]] std::string lookupReply(const std::string& name,
    const std::string& computer,
    const std::string& address,
    const std::string& record,
    const std::string& gameLength);

class LobbyRig
{
public:
    // The lobby's pages come from `pageText` when given, else from `pages`.
    explicit LobbyRig(platform::PageText* pageText = nullptr);
    LobbyRig(const LobbyRig&) = delete;
    LobbyRig& operator=(const LobbyRig&) = delete;

    // Opens the lobby from the game window, as "Find Internet Opponent" does.
    void open();
    // Types a name into the name box and refreshes the list with Find Opponent.
    void findOpponents(const std::string& name = "Ann");
    void advance(std::chrono::milliseconds duration) { scheduler.advance(duration); }
    windows::FormClientLobby& controls() { return formClient.lobby; }
    // Lets every script draw the same number, so that the request addresses are known.
    void scriptDraws(int count);

    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form1 form1 {desktop};
    windows::FormClient formClient {desktop};

    online::LobbyState state;
    engine::OnlineMailbox online;
    FakeLobbyNeeds needs;
    FakeLobbyLink link;
    LobbyPages pages;
    ScriptedRandom random;
    platform::Settings settings;
    online::Lobby lobby;
};

} // namespace corvandel::testing
