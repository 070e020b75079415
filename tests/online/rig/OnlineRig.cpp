// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig/OnlineRig.h"

#include "forms/Input.h"
#include "online/PeerWords.h"
#include "rig/PlayerMoves.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <unistd.h>
#include <utility>

namespace corvandel::testing {
namespace {

using engine::GamePhase;
using forms::Milliseconds;

// Builds one side of an online game on fake sockets and a virtual clock, and joins two such sides
// within one process. Text enters a side through arrive and leaves through takeSent, which
// remembers how much was already taken; pump moves it from one rig to the other. Both ends have to
// be connected before texts are carried, because arrive drops text for an unconnected end. Other
// parts make the player's moves and report table states that break a rule.
constexpr std::uint16_t kPeerPort = 6464;
constexpr Milliseconds kStep {50};

// The process id keeps test processes apart and the counter keeps rigs of one process apart:
// process 700 gets corvandel-online-700-0, then corvandel-online-700-1.
std::filesystem::path freshOnlineFolder()
{
    static std::atomic<int> counter {0};
    std::filesystem::path folder = std::filesystem::temp_directory_path()
        / ("corvandel-online-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    return folder;
}

// A card as its rank and suit word; 0 ranks are empty slots.
using CardKey = std::pair<int, std::string>;

} // namespace

// Members are built in the header's order, not this list's; `engine` is declared last because it
// takes the data folder and the services before it.
OnlineRig::OnlineRig(unsigned seed, online::LinkRole role)
    : role(role)
    , random(seed)
    , online(
          {form1, desktop, clientSocket, serverSocket, mailbox, lobby, random, settings, kPeerPort})
    , m_dataFolder(freshOnlineFolder())
    , engine(form1,
          {sound, pictures, layout, options, notices, settings, online, opponent},
          mailbox,
          random,
          m_dataFolder)
{
    using namespace forms::literals;
    // The engine took `online` when it was built, so the way back can be set only now.
    online.setEngine(&engine);
    desktop.setScreenSize(1024_px, 768_px);
    form1.move(0_tw, 0_tw, 12000_tw, 9000_tw);
    form1.show();
    form1.setEnabled(true);
    form1.start.Frame1.setVisible(false);
    form1.table.PicturePobbin.setVisible(true);
}

OnlineRig::~OnlineRig()
{
    // Members are destroyed in reverse order, so `engine` goes before `online`, which must not
    // keep a pointer to it.
    online.setEngine(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(m_dataFolder, ignored);
}

FakePeerSocket& OnlineRig::ownEnd()
{
    return role == online::LinkRole::Client ? clientSocket : serverSocket;
}

const FakePeerSocket& OnlineRig::ownEnd() const
{
    return role == online::LinkRole::Client ? clientSocket : serverSocket;
}

void OnlineRig::connect()
{
    online::PeerLink& link = online.link();
    if (role == online::LinkRole::Server) {
        link.btnListenServer_Click();
        serverSocket.requestConnection("10.0.0.2");
    } else {
        link.txtIPClient = "10.0.0.1";
        link.btnConnectClient_Click();
        clientSocket.acceptConnect("10.0.0.1");
    }
    // Texts sent while connecting count as taken, so the first takeSent returns what came after.
    m_sentSeen = ownEnd().sent().size();
}

void OnlineRig::beginOnlineGame()
{
    const bool server = role == online::LinkRole::Server;
    mailbox.MyRole = server ? "Server" : "Client";
    mailbox.OpponentRole = server ? "Client" : "Server";
    mailbox.OpponentName = server ? "Bea" : "Ann";
    mailbox.OnlineGameLength = settings.speedGame ? "61" : "121";
    mailbox.OnlineGame = true;
    mailbox.LinkState = "New-Game";
    engine.LblBegin_Click();
}

void OnlineRig::arrive(const std::string& text)
{
    if (ownEnd().state() == platform::PeerSocketState::Connected) {
        ownEnd().arrive(text);
    }
}

// With 5 texts sent and 3 seen, the last 2 are returned and the mark moves to 5. This needs a
// socket list that only grows.
std::vector<std::string> OnlineRig::takeSent()
{
    const std::vector<std::string>& all = ownEnd().sent();
    std::vector<std::string> fresh(
        all.begin() + static_cast<std::ptrdiff_t>(m_sentSeen), all.end());
    m_sentSeen = all.size();
    return fresh;
}

// Moves the same mark as takeSent, so the filtered answers cannot be fetched later.
std::vector<std::string> OnlineRig::takeSentMessages()
{
    std::vector<std::string> messages = takeSent();
    std::erase_if(messages, [](const std::string& text) { return text.starts_with("RECUE|"); });
    return messages;
}

bool OnlineRig::playerActs()
{
    // Online the Server cuts first; offline the player cuts after the computer.
    return playerActsOn(form1, state(), role == online::LinkRole::Server && mailbox.OnlineGame);
}

bool OnlineRig::somethingPending() const
{
    const windows::Form1Table& t = form1.table;
    const windows::Form1Online& o = form1.online;
    for (const forms::Timer* timer : {&t.TimerLowCardDeals,
             &t.TimerCutCardsHilite,
             &t.TimerDeal,
             &t.TimerPCdiscard,
             &t.TimerStartCardHilite,
             &t.TimerPCplay,
             &o.TimerConfirmSent,
             &o.TimerNeedData,
             &o.Timer2PyrLimit}) {
        if (timer->running()) {
            return true;
        }
    }
    return desktop.modalWindow() != nullptr;
}

// Collects the broken rules instead of stopping at the first. The early returns skip checks whose
// data means nothing yet: no game, then no dealt hands.
std::vector<std::string> OnlineRig::brokenInvariants() const
{
    std::vector<std::string> broken;
    const engine::EngineState& s = state();
    if (s.play.PlayCount > 31) {
        broken.push_back("the count is " + std::to_string(s.play.PlayCount));
    }
    const int target = settings.speedGame ? 61 : 121;
    if (s.PlayerScore > target || s.ComputerScore > target) {
        broken.push_back("a score passed " + std::to_string(target));
    }
    if (s.NoGameRunning) {
        return broken;
    }
    if (!form1.enabled() && !somethingPending()) {
        broken.push_back("the main window is disabled and nothing is pending");
    }
    const GamePhase phase = s.GamePhase;
    const bool afterThrows = phase == GamePhase::CutStartCard || phase == GamePhase::PlayACard
        || phase == GamePhase::CountHandPoints;
    const bool dealt = s.HandsDealt && (phase == GamePhase::Discard2Cards || afterThrows);
    if (!dealt) {
        return broken;
    }
    std::vector<CardKey> cards;
    // Before its throws a hand holds six cards; after them four, and its throws are in the crib.
    const bool playerThrew = afterThrows || !s.DiscardAllowed;
    for (int slot = 1; slot <= (playerThrew ? 4 : 6); ++slot) {
        cards.emplace_back(s.PlayerRanks[slot], s.PlayerSuits[slot]);
    }
    // The computer counts as holding six until both have thrown, so 12 cards are compared either
    // way: 6 + 6 before the player's throws, 4 + 6 + 2 after.
    for (int slot = 1; slot <= (afterThrows ? 4 : 6); ++slot) {
        cards.emplace_back(s.ComputerRanks[slot], s.ComputerSuits[slot]);
    }
    if (playerThrew && !afterThrows) {
        // The player's throws lie side by side: a first slot of 3 means slots 3 and 4.
        for (const int slot : {s.PlayerFirstCribSlot, s.PlayerFirstCribSlot + 1}) {
            cards.emplace_back(s.CribRanks[slot], s.CribSuits[slot]);
        }
    }
    if (afterThrows) {
        for (int slot = 1; slot <= 4; ++slot) {
            if (s.CribRanks[slot] == 0) {
                broken.push_back("crib slot " + std::to_string(slot) + " is empty");
            }
            // An empty slot is added too, so it is reported again below as rank 0.
            cards.emplace_back(s.CribRanks[slot], s.CribSuits[slot]);
        }
        if (s.StartCardRank != 0) {
            cards.emplace_back(s.StartCardRank, s.StartCardSuit);
        }
    }
    std::set<CardKey> distinct;
    for (const CardKey& card : cards) {
        if (card.first < 1 || card.first > 13) {
            broken.push_back("a held card has rank " + std::to_string(card.first));
        } else if (!distinct.insert(card).second) {
            broken.push_back(
                "the card " + std::to_string(card.first) + " " + card.second + " is held twice");
        }
    }
    return broken;
}

LinkedRigs::LinkedRigs(unsigned serverSeed, unsigned clientSeed)
    : server(serverSeed, online::LinkRole::Server)
    , client(clientSeed, online::LinkRole::Client)
{ }

// Neither side's texts are carried until both games have begun, so the Client's first texts cannot
// reach a Server table that has not started.
void LinkedRigs::begin()
{
    server.connect();
    client.connect();
    client.beginOnlineGame();
    server.beginOnlineGame();
    pump();
}

// A delivered text may draw a reply, so rounds repeat until one carries nothing. A cut takes
// effect between rounds.
void LinkedRigs::pump()
{
    for (bool carried = true; carried && !m_cut;) {
        carried = false;
        for (const std::string& text : server.takeSent()) {
            client.arrive(text);
            carried = true;
        }
        for (const std::string& text : client.takeSent()) {
            server.arrive(text);
            carried = true;
        }
        // A side that closes its end ends the other's.
        for (auto [closing, other] : {std::pair {&server, &client}, std::pair {&client, &server}}) {
            const bool closed = closing->ownEnd().state() == platform::PeerSocketState::Closed;
            // Closings follow the texts, so what a side sent before closing still arrives. The
            // check for a connected end keeps a closing already passed on from being repeated.
            if (closed && other->ownEnd().state() == platform::PeerSocketState::Connected) {
                other->ownEnd().peerCloses();
                carried = true;
            }
        }
    }
}

// Rounds up to whole steps: 120 ms moves both clocks by 150 ms.
void LinkedRigs::advance(std::chrono::milliseconds duration)
{
    for (Milliseconds passed {0}; passed < duration; passed += kStep) {
        server.advance(kStep);
        client.advance(kStep);
        pump();
    }
}

// The Client is asked when the Server has no move. Texts are carried after each move, so the next
// choice sees its effect; the last pump also covers texts waiting when nobody moved.
void LinkedRigs::playersAct()
{
    while (server.playerActs() || client.playerActs()) {
        pump();
    }
    pump();
}

} // namespace corvandel::testing
