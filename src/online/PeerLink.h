// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Both ends of the TCP link between the two players: the connecting end `sock1Client` and the
// listening end `sock1Server`, with their hidden logs, send boxes and buttons. It cuts arrivals
// into whole messages, checks each, answers every game message, hands the good ones on, and
// runs the close handlers with the lost-link rule. A peer that keeps sending what cannot be read
// is a lost link, and nothing more is read from it.
//
// A caller on the listening end is not yet the opponent: until its begin has come, a caller
// that sends what the agreement never sends, leaves, or does not begin soon after the acceptance
// is dropped, and the lobby listens again; the lost-link rule is for the agreed opponent.

#include "online/MessageReader.h"
#include "online/PeerMessage.h"
#include "online/PeerWords.h"
#include "platform/Log.h"
#include "platform/PeerSocket.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace corvandel::engine {
struct OnlineMailbox;
}
namespace corvandel::forms {
class Desktop;
class Timer;
} // namespace corvandel::forms

namespace corvandel::online {

class LobbyServices;

// A close handler either applies the lost-link rule or closes quietly (its caller closes the link
// on purpose).
enum class CloseKind
{
    LostLinkRule,
    Quiet,
};

struct PeerLinkParts
{
    platform::PeerSocket& sock1Client;
    platform::PeerSocket& sock1Server;
    // Socket events run as its event handlers.
    forms::Desktop& desktop;
    // The settling of each end's arrivals.
    forms::Timer& TimerReadClient;
    forms::Timer& TimerReadServer;
};

class PeerLink
{
public:
    // The log of an end keeps its latest lines up to this size.
    static constexpr std::size_t kMaxLogBytes = 32 * 1024;
    // So many unreadable messages in a row lose the link.
    static constexpr int kMaxPeerFailures = 3;

    PeerLink(PeerLinkParts parts,
        engine::OnlineMailbox& mailbox,
        LobbyServices& lobby,
        std::uint16_t PeerPort);
    PeerLink(const PeerLink&) = delete;
    PeerLink& operator=(const PeerLink&) = delete;
    ~PeerLink();

    platform::PeerSocketState state(LinkRole end) const;
    bool connected(LinkRole end) const;
    // The end was lost and its lost-link rule waits for the running handler to return.
    bool lostLinkPending(LinkRole role) const { return end(role).losing; }
    std::string remoteAddress(LinkRole end) const;
    std::uint16_t PeerPort() const { return m_PeerPort; }
    const std::string& txtLogClient() const { return end(LinkRole::Client).log; }
    const std::string& txtLogServer() const { return end(LinkRole::Server).log; }
    // The raw text of the last arrival on either end.
    const std::string& ReceivedText() const { return m_ReceivedText; }
    // The listening end sent its acceptance to a caller whose begin has not come yet.
    bool awaitsBegin() const;
    // Bytes that arrived on an end and wait to become whole messages.
    std::size_t heldBytes(LinkRole role) const { return end(role).reader.heldBytes(); }
    // Texts sent on an end, and whole messages read from it, since the start.
    std::uint64_t textsSent(LinkRole role) const { return end(role).textsSent; }
    std::uint64_t messagesRead(LinkRole role) const { return end(role).messagesRead; }

    // The hidden text boxes the operations read.
    std::string txtIPClient = "127.0.0.1";
    std::string txtSendClient;
    std::string txtSendServer;

    void btnListenServer_Click();
    void btnConnectClient_Click();
    void btnSendClient_Click();
    void btnSendServer_Click();
    void sock1Client_Close(CloseKind kind = CloseKind::LostLinkRule);
    void sock1Server_Close(CloseKind kind = CloseKind::LostLinkRule);
    void close(LinkRole end, CloseKind kind);

    // Puts a text into an end's send box and runs its send button.
    void send(LinkRole end, std::string text);
    // What the peer sent on an end cannot be applied. A fatal failure (the two tables would part
    // ways) loses the link; others count, and a peer that keeps failing is lost.
    void peerFailed(LinkRole end, const std::string& reason, bool fatal);
    // Nothing more is read from an open end; the lost-link rule follows once the running
    // handler has returned (a caller not yet agreed with is dropped instead).
    void loseLink(LinkRole end, const std::string& reason);
    // Drops the caller of the listening end at once; the lobby then listens again.
    void dropCaller(const std::string& reason);

    // Whether a game runs on the table (`NoGameRunning` is 0): the lost-link rule asks.
    void setGameRunning(std::function<bool()> gameRunning)
    {
        m_gameRunning = std::move(gameRunning);
    }
    // Every checked message, after its answer went out; the receiver says whether it took the
    // message (false: it counted a failure of the peer instead).
    void setOnMessage(std::function<bool(LinkRole, const ReceivedMessage&)> onMessage)
    {
        m_onMessage = std::move(onMessage);
    }
    // An end is connected anew (accepted or connected out).
    void setOnConnected(std::function<void(LinkRole)> onConnected)
    {
        m_onConnected = std::move(onConnected);
    }
    // The lost-link rule hands the agreed online game to the lost-link panel; called before the
    // panel shows.
    void setOnLinkLost(std::function<void()> onLinkLost) { m_onLinkLost = std::move(onLinkLost); }
    // Logs what a peer or caller did wrong; a run logs the first few and how many there were.
    void warnOfPeer(std::string_view message)
    {
        m_peerWarnings.warn("peer link: " + std::string(message));
    }

private:
    struct End
    {
        End(platform::PeerSocket& endSocket, forms::Timer& endSettleTimer)
            : socket(endSocket)
            , settleTimer(endSettleTimer)
        { }

        platform::PeerSocket& socket;
        forms::Timer& settleTimer;
        MessageReader reader;
        std::string log;
        int failures = 0;
        bool losing = false;
        // The listening end sent its acceptance on this connection.
        bool acceptanceSent = false;
        // Counts the connections of the end: a step posted for one skips the next.
        std::uint64_t connection = 0;
        std::uint64_t textsSent = 0;
        std::uint64_t messagesRead = 0;
    };

    End& end(LinkRole role) { return role == LinkRole::Client ? m_client : m_server; }
    const End& end(LinkRole role) const { return role == LinkRole::Client ? m_client : m_server; }
    void wire(LinkRole role);
    void appendLog(LinkRole role, const std::string& line);
    void replaceLog(LinkRole role, const std::string& line);
    void startFresh(LinkRole role);
    void onConnectionRequest(const std::string& remoteAddress);
    void onConnect();
    void onPeerClosed(LinkRole role);
    void onData(LinkRole role, const std::string& text);
    void onError(LinkRole role, int number, const std::string& description);
    void read(LinkRole role, MessageReader::Output output);
    void handle(LinkRole role, const std::string& text);
    bool sendNow(LinkRole role, const std::string& text);
    void connectionError(LinkRole role);
    // The listening end holds a caller with whom no game is agreed yet.
    bool unagreedCaller(LinkRole role) const;

    forms::Desktop& m_desktop;
    engine::OnlineMailbox& m_mailbox;
    LobbyServices& m_lobby;
    std::uint16_t m_PeerPort;
    End m_client;
    End m_server;
    std::string m_ReceivedText;
    std::function<bool()> m_gameRunning;
    std::function<bool(LinkRole, const ReceivedMessage&)> m_onMessage;
    std::function<void(LinkRole)> m_onConnected;
    std::function<void()> m_onLinkLost;
    platform::CappedWarnings m_peerWarnings {"peer link"};
};

} // namespace corvandel::online
