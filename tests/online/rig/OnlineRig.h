// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One side of an online game without a network: a main window with its table engine and online
// play on a virtual clock, the table's recording services, seeded chance, and fake link ends that
// a test (or a second rig) plays the peer through. It also plays the player's moves through the
// table's controls and checks the table's invariants.

#include "engine/MatchEngine.h"
#include "forms/Clock.h"
#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "online/OnlinePlay.h"
#include "rig/FakeTableServices.h"
#include "rig/RecordingLobby.h"
#include "rig/ScriptableOpponent.h"
#include "rig/SeededRandom.h"
#include "support/FakePeerSocket.h"
#include "windows/Form1.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace corvandel::testing {

class OnlineRig
{
public:
    OnlineRig(unsigned seed, online::LinkRole role);
    OnlineRig(const OnlineRig&) = delete;
    OnlineRig& operator=(const OnlineRig&) = delete;
    ~OnlineRig();

    const engine::EngineState& state() const { return engine.state(); }
    windows::Form1Table& table() { return form1.table; }
    windows::Form1Online& timers() { return form1.online; }
    // This side's end of the link.
    FakePeerSocket& ownEnd();
    const FakePeerSocket& ownEnd() const;

    // Connects this side's end to the peer, as the accept or the connect does.
    void connect();
    // Starts the agreed online game, as PLAY NOW and the lobby's close do.
    void beginOnlineGame();
    // The peer's text arrives on this side's end (nothing when the end is not connected).
    void arrive(const std::string& text);
    // What this side sent on its end since the last call.
    std::vector<std::string> takeSent();
    // The game messages among them, without the answers.
    std::vector<std::string> takeSentMessages();
    void advance(std::chrono::milliseconds duration) { scheduler.advance(duration); }

    // The player's next move through the table's controls, when the table takes one now.
    bool playerActs();
    // Each invariant of the table that does not hold now; empty when all hold.
    std::vector<std::string> brokenInvariants() const;
    // A timer that moves the game on (or re-enables the window) runs, or a window is modal.
    bool somethingPending() const;

    online::LinkRole role;
    forms::VirtualClock clock;
    forms::Scheduler scheduler {clock};
    forms::Desktop desktop {scheduler};
    windows::Form1 form1 {desktop};
    TableRandom random;
    RecordingSound sound;
    FakePictures pictures;
    FakeLayout layout {form1.table};
    FakeOptions options;
    RecordingNotices notices;
    FakeSettings settings;
    engine::OnlineMailbox mailbox;
    FakePeerSocket clientSocket;
    FakePeerSocket serverSocket;
    RecordingLobby lobby {mailbox};
    online::OnlinePlay online;
    ScriptableOpponent opponent {random};

private:
    std::filesystem::path m_dataFolder;
    std::size_t m_sentSeen = 0;

public:
    engine::MatchEngine engine;
};

// Two sides joined by their fake ends: what one sends arrives at the other, at once.
class LinkedRigs
{
public:
    LinkedRigs(unsigned serverSeed, unsigned clientSeed);

    // Connects both ends and starts the game on both.
    void begin();
    // Carries every text sent until neither side sends more.
    void pump();
    // Both clocks move on together in short steps, texts carried after each.
    void advance(std::chrono::milliseconds duration);
    // Both players make their moves through the controls as soon as the tables take them.
    void playersAct();
    // The link breaks: from now on nothing is carried.
    void cut() { m_cut = true; }

    OnlineRig server;
    OnlineRig client;

private:
    bool m_cut = false;
};

} // namespace corvandel::testing
