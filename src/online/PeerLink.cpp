// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/PeerLink.h"

#include "engine/OnlineMailbox.h"
#include "forms/Desktop.h"
#include "forms/Timer.h"
#include "online/LobbyServices.h"
#include "platform/Log.h"

#include <utility>

namespace corvandel::online {
namespace {

// Carries each end of the link from socket event to checked message and on to its close. Arrivals
// pass from `onData` through the end's reader to `read` and `handle`, which checks, answers and
// then hands over to `m_onMessage`. Endings take one of two ways: `dropCaller` for a caller with
// no agreed game, or `close` with the lost-link rule. That rule reads `LinkState` and
// `GameOverMark` from the shared mailbox, so a failure must write its word there before it closes.
// Steps posted for later compare the end's connection number, so they cannot act on a newer
// connection.
constexpr std::chrono::milliseconds kSettleTime {300};
constexpr std::size_t kMaxReceivedText = 4096;
constexpr const char* kLineEnd = "\r\n";

// The message kinds that an end may receive: what the other role sends.
bool receivable(LinkRole role, const ReceivedMessage& message)
{
    switch (message.kind) {
    case MessageKind::NewDeck:
        // A deck is accepted only when its subtype names the other role as sender, so an end
        // refuses the kind of deck it would send itself.
        return deckSender(message.deckSubtype) == otherRole(role);
    case MessageKind::Player2Cut:
        return role == LinkRole::Server;
    case MessageKind::GameFinie:
        return role == LinkRole::Client;
    // These kinds may travel both ways and reach the `true` at the end. A kind added to the enum
    // without a case here would be accepted on both ends too.
    case MessageKind::StartCard:
    case MessageKind::CardPlayed:
    case MessageKind::Discards:
    case MessageKind::Recue:
    case MessageKind::Request:
        break;
    }
    return true;
}

} // namespace

PeerLink::PeerLink(PeerLinkParts parts,
    engine::OnlineMailbox& mailbox,
    LobbyServices& lobby,
    std::uint16_t PeerPort)
    : m_desktop(parts.desktop)
    , m_mailbox(mailbox)
    , m_lobby(lobby)
    , m_PeerPort(PeerPort)
    , m_client(parts.sock1Client, parts.TimerReadClient)
    , m_server(parts.sock1Server, parts.TimerReadServer)
{
    wire(LinkRole::Client);
    wire(LinkRole::Server);
}

PeerLink::~PeerLink()
{
    // The sockets and timers are held by reference and their callbacks capture `this`, so they are
    // unhooked before the object goes.
    for (End* each : {&m_client, &m_server}) {
        each->socket.clearCallbacks();
        each->settleTimer.onTimer = nullptr;
    }
}

void PeerLink::wire(LinkRole role)
{
    End& e = end(role);
    platform::PeerSocket& socket = e.socket;
    socket.setOnDataArrival([this, role](const std::string& text) {
        m_desktop.runHandler([&] { onData(role, text); });
    });
    socket.setOnClose([this, role] { m_desktop.runHandler([&] { onPeerClosed(role); }); });
    socket.setOnError([this, role](int number, const std::string& description) {
        m_desktop.runHandler([&] { onError(role, number, description); });
    });
    if (role == LinkRole::Server) {
        socket.setOnConnectionRequest([this](const std::string& remoteAddress) {
            m_desktop.runHandler([&] { onConnectionRequest(remoteAddress); });
        });
    } else {
        socket.setOnConnect([this] { m_desktop.runHandler([&] { onConnect(); }); });
    }
    e.settleTimer.onTimer = [this, role] {
        End& settling = end(role);
        // Stopped before reading, because `read` may start the timer again for bytes still held;
        // stopping it afterwards would cancel that new wait.
        settling.settleTimer.setEnabled(false);
        read(role, settling.reader.settle());
    };
}

platform::PeerSocketState PeerLink::state(LinkRole role) const
{
    return end(role).socket.state();
}

bool PeerLink::connected(LinkRole role) const
{
    return state(role) == platform::PeerSocketState::Connected;
}

std::string PeerLink::remoteAddress(LinkRole role) const
{
    return end(role).socket.remoteAddress();
}

void PeerLink::appendLog(LinkRole role, const std::string& line)
{
    std::string& log = end(role).log;
    log += line;
    log += kLineEnd;
    if (log.size() > kMaxLogBytes) {
        // Cuts at a line end, so the log starts with a whole line. With 33000 bytes the search
        // starts at 232 (33000 - 32768); a line end found at 250 removes 251 bytes and leaves
        // 32749.
        const std::size_t cut = log.find('\n', log.size() - kMaxLogBytes);
        log.erase(0, cut == std::string::npos ? log.size() - kMaxLogBytes : cut + 1);
    }
}

void PeerLink::replaceLog(LinkRole role, const std::string& line)
{
    end(role).log.clear();
    appendLog(role, line);
}

// Resets what belongs to one connection; the log, the connection number and the totals stay.
// Clearing `losing` also makes a lost-link step that is already posted do nothing.
void PeerLink::startFresh(LinkRole role)
{
    End& e = end(role);
    e.reader.clear();
    e.settleTimer.setEnabled(false);
    e.failures = 0;
    e.losing = false;
    e.acceptanceSent = false;
}

// False for the client end in every case. It looks at the mailbox and not at the socket, so it is
// also true while nobody is connected; `awaitsBegin` therefore asks for the connection as well.
bool PeerLink::unagreedCaller(LinkRole role) const
{
    // The begin sets the roles; a game running or ending was agreed.
    return role == LinkRole::Server && !m_mailbox.OnlineGame
        && m_mailbox.MyRole != linkRoleWord(LinkRole::Server) && m_mailbox.GameOverMark.empty();
}

bool PeerLink::awaitsBegin() const
{
    return m_server.acceptanceSent && connected(LinkRole::Server)
        && unagreedCaller(LinkRole::Server);
}

void PeerLink::btnListenServer_Click()
{
    platform::PeerSocket& socket = m_server.socket;
    // Closes the socket directly and not through `close`, so listening again neither logs a
    // disconnection nor applies the lost-link rule.
    if (socket.state() != platform::PeerSocketState::Closed) {
        socket.close();
    }
    startFresh(LinkRole::Server);
    if (const common::Status listening = socket.listen(m_PeerPort); !listening) {
        warnOfPeer(listening.error());
        // Set before the close, which reads this word to choose its branch.
        m_mailbox.LinkState = kConnectionError;
        sock1Server_Close();
    }
}

void PeerLink::onConnectionRequest(const std::string& remoteAddress)
{
    replaceLog(LinkRole::Server, "Client Connected. IP : " + remoteAddress);
    // A request that comes while the end is not listening changes nothing but the log, so a caller
    // already accepted keeps its place.
    if (m_server.socket.state() != platform::PeerSocketState::Listening) {
        return;
    }
    if (const common::Status accepted = m_server.socket.accept(); !accepted) {
        warnOfPeer(accepted.error());
        return;
    }
    startFresh(LinkRole::Server);
    // A new number makes steps posted for the previous caller skip this one.
    ++m_server.connection;
    if (m_onConnected) {
        m_onConnected(LinkRole::Server);
    }
    m_lobby.onConnectionRequest(remoteAddress);
}

void PeerLink::btnConnectClient_Click()
{
    platform::PeerSocket& socket = m_client.socket;
    if (socket.state() != platform::PeerSocketState::Closed) {
        socket.close();
    }
    startFresh(LinkRole::Client);
    // Counted when the attempt begins, not when it succeeds, so a step posted for the former
    // connection cannot close this one. `m_onConnected` waits for `onConnect`.
    ++m_client.connection;
    if (const common::Status connecting = socket.connectTo(txtIPClient, m_PeerPort); !connecting) {
        warnOfPeer(connecting.error());
        m_mailbox.LinkState = kConnectionError;
        sock1Client_Close();
    }
}

void PeerLink::onConnect()
{
    startFresh(LinkRole::Client);
    replaceLog(LinkRole::Client, "Connected to " + m_client.socket.remoteAddress());
    if (m_onConnected) {
        m_onConnected(LinkRole::Client);
    }
}

// Logs and counts a text only once the socket took it. What a failure means for the link is left
// to the two send buttons, which differ there.
bool PeerLink::sendNow(LinkRole role, const std::string& text)
{
    const common::Status sent = end(role).socket.send(text);
    if (!sent) {
        warnOfPeer(sent.error());
        return false;
    }
    appendLog(role, (role == LinkRole::Client ? "Client : " : "Server : ") + text);
    ++end(role).textsSent;
    return true;
}

void PeerLink::btnSendClient_Click()
{
    // The box is emptied before the send, so a text that failed does not remain there.
    const std::string text = std::exchange(txtSendClient, {});
    if (!sendNow(LinkRole::Client, text)) {
        m_mailbox.LinkState = kConnectionError;
        sock1Client_Close();
    }
}

void PeerLink::btnSendServer_Click()
{
    const std::string text = std::exchange(txtSendServer, {});
    if (!sendNow(LinkRole::Server, text)) {
        // A failed send on an end that is already closed applies no lost-link rule. In both
        // failing cases the code below is skipped, so the inbox word is acted on only after its
        // text went out.
        if (m_server.socket.state() != platform::PeerSocketState::Closed) {
            m_mailbox.LinkState = kConnectionError;
            sock1Server_Close();
        }
        return;
    }
    if (m_mailbox.ServerInbox == "Refused") {
        m_mailbox.ServerInbox.clear();
        m_mailbox.OpponentName.clear();
        m_mailbox.OpponentComputer.clear();
        m_mailbox.OpponentIp.clear();
        m_mailbox.OpponentRecord.clear();
        m_mailbox.OnlineGameLength.clear();
        m_lobby.onRefusalSent();
        // Listening again also closes the connection of the refused caller. It comes after the
        // opponent's data was cleared and the lobby was told.
        btnListenServer_Click();
    } else if (m_mailbox.ServerInbox == "Accepted") {
        m_mailbox.ServerInbox.clear();
        // From here `awaitsBegin` can be true, until the begin is agreed or `startFresh` clears
        // the mark.
        m_server.acceptanceSent = true;
        m_lobby.onAcceptanceSent();
    }
}

void PeerLink::send(LinkRole role, std::string text)
{
    if (role == LinkRole::Client) {
        txtSendClient = std::move(text);
        btnSendClient_Click();
    } else {
        txtSendServer = std::move(text);
        btnSendServer_Click();
    }
}

void PeerLink::sock1Client_Close(CloseKind kind)
{
    close(LinkRole::Client, kind);
}

void PeerLink::sock1Server_Close(CloseKind kind)
{
    close(LinkRole::Server, kind);
}

void PeerLink::close(LinkRole role, CloseKind kind)
{
    End& e = end(role);
    e.socket.close();
    // Done before the rule below, whose callbacks may open a link again; a later reset would wipe
    // the state of that new connection.
    startFresh(role);
    appendLog(role, "*** Disconnected");
    // A filled `GameOverMark` makes any close quiet: after the game is over, the peer's leaving is
    // no loss.
    if (kind == CloseKind::Quiet || !m_mailbox.GameOverMark.empty()) {
        return;
    }
    // Both answers are taken before `m_onLinkLost` runs, so the branches below keep to the
    // situation at the close even if that callback changes it.
    const bool gameRunning = m_gameRunning && m_gameRunning();
    const bool lobbyShown = m_lobby.lobbyVisible();
    // Either way below, the agreed game goes to the lost-link panel.
    if (m_mailbox.OnlineGame && (gameRunning || m_mailbox.LinkState == kConnectionError)
        && m_onLinkLost) {
        m_onLinkLost();
    }
    if (m_mailbox.OnlineGame && gameRunning && lobbyShown) {
        m_mailbox.LinkState = kConnectionLost;
        m_lobby.showLostLinkPanel(LostLinkPanel::GameCanceled);
        return;
    }
    // Reached with a running game behind a hidden lobby, or with a connection error and no game
    // running on the table. A running game with the lobby shown has already returned above, even
    // after a connection error.
    if (m_mailbox.OnlineGame
        && ((gameRunning && !lobbyShown) || m_mailbox.LinkState == kConnectionError)) {
        m_mailbox.LinkState =
            role == LinkRole::Client ? kConnectionLostTellClient : kConnectionLostTellServer;
        m_lobby.setNotifyTag("");
        m_lobby.LblWebOpponent_Click();
        return;
    }
    // Without a running game, the loss is reported only if the request panel is open in the shown
    // lobby; otherwise the close passes without a panel.
    if (!gameRunning && lobbyShown && m_lobby.requestPanelVisible()) {
        m_mailbox.LinkState = kConnectionLost;
        m_lobby.showLostLinkPanel(LostLinkPanel::FindOtherOpponent);
    }
}

void PeerLink::onPeerClosed(LinkRole role)
{
    if (unagreedCaller(role)) {
        dropCaller("the caller left");
        return;
    }
    End& e = end(role);
    if (e.reader.waitingToSettle()) {
        e.settleTimer.setEnabled(false);
        // The peer sent its last words and closed: a refusal is followed by the close at once.
        // What it held back is whole now; an agreement's answer, which asks for no answer back,
        // is read before the close.
        for (const std::string& text : e.reader.settle().messages) {
            // Stricter than `handle`: only requests are taken, nothing is answered, and unreadable
            // or misdirected texts are skipped without counting a failure, since the link ends
            // right after.
            const common::Result<ReceivedMessage> parsed = parsePeerMessage(text);
            if (!parsed || parsed.value().kind != MessageKind::Request
                || !receivable(role, parsed.value())) {
                continue;
            }
            ++e.messagesRead;
            const std::string& first = parsed.value().texts.front();
            appendLog(role,
                role == LinkRole::Client ? "Server Sent Message: " + first : "Client : " + first);
            if (m_onMessage) {
                static_cast<void>(m_onMessage(role, parsed.value()));
            }
        }
    }
    close(role, CloseKind::LostLinkRule);
}

void PeerLink::onError(LinkRole role, int number, const std::string& description)
{
    appendLog(role, "Socket Error " + std::to_string(number) + ": " + description);
    if (unagreedCaller(role)) {
        dropCaller("its link failed");
        return;
    }
    connectionError(role);
}

void PeerLink::connectionError(LinkRole role)
{
    m_mailbox.LinkState = kConnectionError;
    close(role, CloseKind::LostLinkRule);
}

void PeerLink::peerFailed(LinkRole role, const std::string& reason, bool fatal)
{
    End& e = end(role);
    appendLog(role, "Rejected : " + reason);
    warnOfPeer("rejected " + reason);
    // With a limit of 3, the first two failures leave the count at 1 and 2 and the third loses the
    // link. A message taken in between sets it back to 0.
    if (e.failures < kMaxPeerFailures) {
        ++e.failures;
    }
    if (fatal || e.failures >= kMaxPeerFailures) {
        loseLink(role, reason);
    }
}

void PeerLink::loseLink(LinkRole role, const std::string& reason)
{
    End& e = end(role);
    // One handler may report several failures; after the first loss the rest stop here, so the
    // lost-link step is posted once.
    if (e.losing || e.socket.state() == platform::PeerSocketState::Closed) {
        return;
    }
    if (unagreedCaller(role)) {
        dropCaller(reason);
        return;
    }
    // The lost-link rule may show the lobby, which must not happen in the middle of a table's
    // step; the socket goes now, so that nothing more is read meanwhile.
    e.socket.abort();
    e.reader.clear();
    e.settleTimer.setEnabled(false);
    e.losing = true;
    const std::uint64_t connection = e.connection;
    m_desktop.post([this, role, connection] {
        // If a new attempt has begun meanwhile, `losing` is cleared or the number differs, as when
        // a loss on connection 4 finds 5, and the step does nothing.
        if (end(role).losing && end(role).connection == connection) {
            connectionError(role);
        }
    });
}

void PeerLink::dropCaller(const std::string& reason)
{
    End& e = m_server;
    appendLog(LinkRole::Server, "Dropped : " + reason);
    warnOfPeer("dropped a caller: " + reason);
    e.socket.abort();
    startFresh(LinkRole::Server);
    appendLog(LinkRole::Server, "*** Disconnected");
    const std::uint64_t connection = e.connection;
    m_desktop.post([this, connection] {
        // The number alone would not do, since listening again does not raise it. An end that
        // already listens is no longer closed, so the lobby is not told a second time.
        if (m_server.connection == connection
            && m_server.socket.state() == platform::PeerSocketState::Closed) {
            m_lobby.onCallerDropped();
        }
    });
}

void PeerLink::onData(LinkRole role, const std::string& text)
{
    // The limit shortens only the copy kept for `ReceivedText`; the reader below gets the full
    // arrival.
    m_ReceivedText = text.substr(0, kMaxReceivedText);
    End& e = end(role);
    // New bytes end the current wait; `read` starts a full one again if the reader still holds
    // something.
    e.settleTimer.setEnabled(false);
    read(role, e.reader.feed(text));
}

void PeerLink::read(LinkRole role, MessageReader::Output output)
{
    End& e = end(role);
    for (const std::string& rejected : output.rejected) {
        // Asked again before each piece, because the failure before it may have lost the link. If
        // three rejected pieces arrive together, the third closes the end and the good messages
        // after them stay unread.
        if (e.socket.state() != platform::PeerSocketState::Connected) {
            return;
        }
        peerFailed(role, rejected, false);
    }
    for (const std::string& text : output.messages) {
        if (e.socket.state() != platform::PeerSocketState::Connected) {
            return;
        }
        ++e.messagesRead;
        handle(role, text);
        // The server closes once the game-over mark is set. That mark also makes the close quiet,
        // and the messages left in this batch are dropped by the check above.
        if (role == LinkRole::Server && m_mailbox.GameOverMark == kGameFinie
            && e.socket.state() != platform::PeerSocketState::Closed) {
            sock1Server_Close();
        }
    }
    if (e.reader.waitingToSettle() && e.socket.state() == platform::PeerSocketState::Connected) {
        e.settleTimer.setInterval(kSettleTime);
        e.settleTimer.setEnabled(true);
    }
}

// The checks run in order: readable, meant for this role, and allowed before an agreement. A
// message that fails one counts against the peer and gets no answer.
void PeerLink::handle(LinkRole role, const std::string& text)
{
    End& e = end(role);
    const common::Result<ReceivedMessage> parsed = parsePeerMessage(text);
    if (!parsed) {
        peerFailed(role, parsed.error(), false);
        return;
    }
    const ReceivedMessage& message = parsed.value();
    if (!receivable(role, message)) {
        peerFailed(role,
            "a " + std::string(linkRoleWord(role)) + " never receives "
                + platform::quotedForLog(text, 32),
            false);
        return;
    }
    if (message.kind != MessageKind::Request && unagreedCaller(role)) {
        peerFailed(role, platform::quotedForLog(text, 32) + " before any game was agreed", false);
        return;
    }
    if (message.kind == MessageKind::Request) {
        const std::string& first = message.texts.front();
        appendLog(
            role, role == LinkRole::Client ? "Server Sent Message: " + first : "Client : " + first);
    }
    // The answer goes out before the receiver judges the message, so a repeat that it refuses is
    // still confirmed. The end notice gets no answer here.
    if (isGameKind(message.kind) && message.kind != MessageKind::GameFinie) {
        send(role, answerText(kConfirmation));
    }
    // The answer's own send may have closed the link, so the state is asked again and the receiver
    // is then left out.
    const bool taken = !m_onMessage || e.socket.state() != platform::PeerSocketState::Connected
        || m_onMessage(role, message);
    // A message taken starts the count again; a repeat that was refused does not.
    if (taken) {
        e.failures = 0;
    }
}

} // namespace corvandel::online
