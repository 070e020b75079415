// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/MessageSync.h"

#include "engine/MatchEngine.h"
#include "engine/OnlineMailbox.h"
#include "online/GameMessages.h"
#include "online/LobbyServices.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/PeerLink.h"
#include "windows/Form1.h"

#include <chrono>

namespace corvandel::online {
namespace {

// Runs the three timers that keep an online game in step with the peer: one resends messages not
// yet answered, one delivers what came in and moves the engine on, and one watches for silence.
// They share the mailbox, the state and the link in the context; `PeerWaitState` says what the
// data timer waits for and `AwaitingAck` whether a resend is due. Starting either of the first two
// also starts the watch. The data timer also sees a finished game out, until `reopenLobby` stops
// it.
constexpr int kMaxResendTicks = 255;
// Six resends (90 seconds) without an answer free the main window.
constexpr int kTicksToFreeWindow = 6;

void startIfStopped(forms::Timer& timer)
{
    if (!timer.enabled()) {
        timer.setEnabled(true);
    }
}

} // namespace

MessageSync::MessageSync(OnlineContext& context, GameMessages& messages)
    : m_context(context)
    , m_messages(messages)
{ }

// The count goes back to 0 here, so the ticks that free the main window are counted from the
// latest start.
void MessageSync::startConfirmSent()
{
    m_context.state.ResendTicks = 0;
    startIfStopped(m_context.form1.online.TimerConfirmSent);
    startPeerWatch();
}

// At the end of a game this also answers the notice and starts the wait in `gameOverTick` over
// again.
void MessageSync::startNeedData()
{
    OnlineContext& c = m_context;
    if (c.mailbox.PeerWaitState == kGameOverDisconnect) {
        c.state.GameOverTicks = 0;
        m_messages.answerEndNotice();
    }
    startIfStopped(c.form1.online.TimerNeedData);
    startPeerWatch();
}

void MessageSync::stopNeedData()
{
    m_context.form1.online.TimerNeedData.setEnabled(false);
}

void MessageSync::startPeerWatch()
{
    startIfStopped(m_context.form1.online.TimerPeerWatch);
}

// The texts not yet answered and the mailbox words go together, because the timer resends only
// while `AwaitingAck` is "sent" and `acks` still holds something.
void endAckWait(OnlineContext& context)
{
    OnlineContext& c = context;
    c.form1.online.TimerConfirmSent.setEnabled(false);
    c.state.acks.clear();
    c.mailbox.AwaitingAck.clear();
    c.mailbox.LastSentCommand.clear();
    c.mailbox.LastSentSubtype.clear();
    c.state.ResendTicks = 0;
}

void MessageSync::onTimerConfirmSent()
{
    OnlineContext& c = m_context;
    // The count stops at 255, but the resends go on for as long as the wait lasts.
    if (c.state.ResendTicks < kMaxResendTicks) {
        ++c.state.ResendTicks;
    }
    if (c.state.ResendTicks >= kTicksToFreeWindow) {
        c.setMainWindowEnabled(true);
    }
    const std::optional<LinkRole> role = c.myRole();
    if (c.mailbox.AwaitingAck == "sent" && role && c.link.connected(*role)) {
        for (std::string& text : c.state.acks.resend()) {
            c.link.send(*role, std::move(text));
        }
    }
    const bool anyConnected =
        c.link.connected(LinkRole::Client) || c.link.connected(LinkRole::Server);
    // Looked at after the resends, so a link that a send found broken ends the wait in this same
    // tick.
    if (c.mailbox.AwaitingAck != "sent" || !anyConnected || c.state.acks.empty()) {
        endAckWait(c);
    }
}

void MessageSync::onTimerNeedData()
{
    OnlineContext& c = m_context;
    engine::OnlineMailbox& mailbox = c.mailbox;
    if (mailbox.PeerWaitState == kGameOverDisconnect) {
        gameOverTick();
        return;
    }
    // Delivered first, so that what has come since the last tick can be acted on in this one.
    m_messages.deliverReceived();
    if (!mailbox.OnlineGame || c.engine == nullptr) {
        return;
    }
    const std::optional<LinkRole> role = c.myRole();
    // A deck is taken only while this side waits for one.
    const bool waitsForDeck = mailbox.PeerWaitState == kWaitForDeck;
    // Only the side that does not deal takes a deck: the client when the server deals, and the
    // reverse below. The timer is stopped and the state moved on before the engine runs, so a wait
    // started within that call is not undone afterwards.
    if (waitsForDeck && role == LinkRole::Client && mailbox.DealerRole == "Server"
        && mailbox.ClientInbox == deckInboxWord(DeckSubtype::P1NewDeck)) {
        stopNeedData();
        mailbox.PeerWaitState = kGetDeck;
        mailbox.MessageSubtype.clear();
        c.engine->ShuffleAndDeal();
        return;
    }
    if (waitsForDeck && role == LinkRole::Server && mailbox.DealerRole == "Client"
        && mailbox.ServerInbox == deckInboxWord(DeckSubtype::P2NewDeck)) {
        stopNeedData();
        mailbox.PeerWaitState = kGetDeck;
        c.engine->ShuffleAndDeal();
        return;
    }
    const bool throwsIn =
        mailbox.ServerInbox == kDiscardsReceived || mailbox.ClientInbox == kDiscardsReceived;
    if (throwsIn && mailbox.PeerWaitState == kWait4Discard) {
        // The words are cleared so that the next tick does not take the same discards again.
        for (std::string* inbox : {&mailbox.ServerInbox, &mailbox.ClientInbox}) {
            if (*inbox == kDiscardsReceived) {
                inbox->clear();
            }
        }
        // The dealer's side waits on with the timer running; the other side has nothing more to
        // wait for here and stops it.
        if (mailbox.DealerRole == mailbox.MyRole) {
            mailbox.PeerWaitState = kWait4StartCard;
        } else {
            mailbox.PeerWaitState = kFindStartCard;
            stopNeedData();
        }
        c.engine->TakeOpponentDiscards();
        // A message that came right behind the discards gets its chance now, with the new wait
        // state set, and not a tick later.
        m_messages.deliverReceived();
    }
}

// `mark` refers to the mailbox itself. A `kGameFinie` becomes `kReadyAnew` in one tick and the
// lobby opens in the next. With no mark the ticks are counted up to `kGameOverTicks`, after which
// any open end is closed and the lobby opens anyway.
void MessageSync::gameOverTick()
{
    OnlineContext& c = m_context;
    std::string& mark = c.mailbox.GameOverMark;
    if (mark == kReadyAnew) {
        reopenLobby();
    } else if (mark == kGameFinie) {
        mark = kReadyAnew;
    } else if (c.state.GameOverTicks < kGameOverTicks) {
        ++c.state.GameOverTicks;
    } else {
        for (const LinkRole end : {LinkRole::Client, LinkRole::Server}) {
            if (c.link.state(end) != platform::PeerSocketState::Closed) {
                c.link.close(end, CloseKind::Quiet);
            }
        }
        reopenLobby();
    }
}

// The marks are cleared before the lobby opens, or a data timer started again from there would run
// straight into `gameOverTick`.
void MessageSync::reopenLobby()
{
    OnlineContext& c = m_context;
    stopNeedData();
    c.mailbox.GameOverMark.clear();
    c.mailbox.PeerWaitState.clear();
    c.lobby.setNotifyTag("");
    c.state.GameOverTicks = 0;
    c.lobby.LblWebOpponent_Click();
}

// Measures the wait as ticks times their length: 12 ticks of 5 seconds count as 60 seconds. The
// count starts over as soon as the link no longer awaits a begin.
void MessageSync::awaitBegin(std::int64_t secondsPerTick)
{
    OnlineContext& c = m_context;
    if (!c.link.awaitsBegin()) {
        c.state.beginWaitTicks = 0;
        return;
    }
    ++c.state.beginWaitTicks;
    if (c.state.beginWaitTicks * secondsPerTick >= kBeginWaitSeconds) {
        c.state.beginWaitTicks = 0;
        c.link.dropCaller(
            "no begin " + std::to_string(kBeginWaitSeconds) + " seconds after the acceptance");
    }
}

void MessageSync::onTimerPeerWatch()
{
    OnlineContext& c = m_context;
    forms::Timer& watch = c.form1.online.TimerPeerWatch;
    const std::optional<LinkRole> role = c.myRole();
    // Cut down to whole seconds, so 1500 ms counts as 1. The interval must be at least a second,
    // or neither wait below would ever run out.
    const auto interval = std::chrono::duration_cast<std::chrono::seconds>(watch.interval());
    if (!c.mailbox.OnlineGame || !c.gameRunning() || !role) {
        c.state.silentTicks = 0;
        awaitBegin(interval.count());
        // Asked after `awaitBegin`, so a caller just dropped there already counts as gone.
        if (!c.link.connected(LinkRole::Client) && !c.link.connected(LinkRole::Server)) {
            watch.setEnabled(false);
        }
        return;
    }
    m_messages.deliverReceived();
    // While the player owes a move, nothing is awaited from the peer.
    if (!c.mailbox.PendingPlayerAction.empty() || !c.link.connected(*role)) {
        c.state.silentTicks = 0;
        return;
    }
    ++c.state.silentTicks;
    if (c.state.silentTicks * interval.count() >= kPeerSilenceSeconds) {
        // Reset before the failure is reported, so a later game starts its count from 0.
        c.state.silentTicks = 0;
        c.link.peerFailed(*role,
            "no word from the peer for " + std::to_string(kPeerSilenceSeconds) + " seconds",
            true);
    }
}

} // namespace corvandel::online
