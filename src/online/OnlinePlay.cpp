// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/OnlinePlay.h"

#include "engine/MatchEngine.h"
#include "forms/Desktop.h"
#include "online/LobbyServices.h"
#include "platform/Log.h"
#include "windows/Form1.h"

namespace corvandel::online {

// Joins the peer link, the game messages, their waits and the move time limit into the one object
// the table calls. The parts share `m_context`, which refers to `m_state` and `m_link`, so the
// order of the members in the class matters. The constructor routes four timers and the link's
// callbacks to the parts, with received messages going to `m_messages`. Connecting, losing the
// link, closing it and the computer's take-over in a running game all pass through
// `forgetExchange`, which clears what was left of the exchange. The engine arrives later through
// `setEngine`, so its users here test for nullptr.
OnlinePlay::OnlinePlay(OnlinePlayParts parts)
    : m_link({parts.sock1Client,
                 parts.sock1Server,
                 parts.desktop,
                 parts.form1.online.TimerReadClient,
                 parts.form1.online.TimerReadServer},
        parts.mailbox,
        parts.lobby,
        parts.PeerPort)
    , m_context {parts.mailbox,
          m_state,
          m_link,
          parts.lobby,
          parts.form1,
          parts.desktop,
          parts.random,
          parts.settings}
    , m_messages(m_context)
    , m_sync(m_context, m_messages)
    , m_moveTimeLimit(m_context)
{
    windows::Form1Online& timers = parts.form1.online;
    timers.TimerConfirmSent.onTimer = [this] { m_sync.onTimerConfirmSent(); };
    timers.TimerNeedData.onTimer = [this] { m_sync.onTimerNeedData(); };
    timers.Timer2PyrLimit.onTimer = [this] { m_moveTimeLimit.onTimer2PyrLimit(); };
    timers.TimerPeerWatch.onTimer = [this] { m_sync.onTimerPeerWatch(); };
    m_link.setGameRunning([this] { return m_context.gameRunning(); });
    m_link.setOnMessage([this](LinkRole end, const ReceivedMessage& message) {
        return m_messages.onMessage(end, message);
    });
    m_link.setOnConnected([this](LinkRole end) { onConnected(end); });
    m_link.setOnLinkLost([this] { onLinkLost(); });
}

OnlinePlay::~OnlinePlay()
{
    windows::Form1Online& timers = m_context.form1.online;
    for (forms::Timer* timer : {&timers.TimerConfirmSent,
             &timers.TimerNeedData,
             &timers.Timer2PyrLimit,
             &timers.TimerPeerWatch}) {
        // The timers belong to `Form1` and their handlers hold `this`, so a tick after this object
        // has gone must find no handler.
        timer->onTimer = nullptr;
    }
}

void OnlinePlay::setEngine(engine::MatchEngine* engine)
{
    m_context.engine = engine;
}

void OnlinePlay::SendGameMessage()
{
    m_messages.SendGameMessage();
}

void OnlinePlay::UpdateMoveCountdown()
{
    m_moveTimeLimit.UpdateMoveCountdown();
    // The silence watch is started only for a live link; after a loss there is no peer to listen
    // for.
    if (m_context.mailbox.OnlineGame && !m_state.linkLost) {
        m_sync.startPeerWatch();
    }
}

void OnlinePlay::inboxWordTaken()
{
    // The next word is left once the step that took this one has finished.
    if (m_deliveryPosted) {
        // Several words taken within one step share a single posted delivery.
        return;
    }
    m_deliveryPosted = true;
    m_context.desktop.post([this] {
        // Cleared before the delivery, so a word taken while `deliverReceived` runs can post the
        // next one.
        m_deliveryPosted = false;
        m_messages.deliverReceived();
    });
}

void OnlinePlay::rejectPeerData(std::string_view reason)
{
    const std::optional<LinkRole> role = m_context.myRole();
    // Without a role there is no end of the link to fail, so the reason is only given as a
    // warning.
    if (!role) {
        m_link.warnOfPeer("online play: " + std::string(reason));
        return;
    }
    m_link.peerFailed(*role, std::string(reason), true);
}

void OnlinePlay::startConfirmSent()
{
    // No answer comes from a gone peer.
    if (m_state.linkLost) {
        endAckWait(m_context);
        return;
    }
    m_sync.startConfirmSent();
}

void OnlinePlay::startNeedData()
{
    m_sync.startNeedData();
}

void OnlinePlay::stopNeedData()
{
    m_sync.stopNeedData();
}

void OnlinePlay::RemoveRequest()
{
    m_context.lobby.RemoveRequest();
}

void OnlinePlay::hideRequestPanel()
{
    m_context.lobby.hideRequestPanel();
}

void OnlinePlay::closeLinkQuietly()
{
    const std::optional<LinkRole> role = m_context.myRole();
    // Runs even when there is no role or the socket is already closed, so no wait outlives the
    // call.
    forgetExchange();
    // A quiet close also silences a lost-link rule still to come.
    if (role
        && (m_link.state(*role) != platform::PeerSocketState::Closed
            || m_link.lostLinkPending(*role))) {
        m_link.close(*role, CloseKind::Quiet);
    }
}

void OnlinePlay::ForceTimedOutMove()
{
    m_moveTimeLimit.ForceTimedOutMove();
}

void OnlinePlay::onConnected(LinkRole)
{
    // A new connection starts with no deck, undelivered words or silence count from the one
    // before.
    forgetExchange();
    m_sync.startPeerWatch();
}

void OnlinePlay::onLinkLost()
{
    forgetExchange();
    // Set after `forgetExchange`, which clears it, and before `UpdateMoveCountdown`, which must
    // see it to stop the countdown yet keep the owed move for the lost-link panel.
    m_state.linkLost = true;
    m_moveTimeLimit.UpdateMoveCountdown();
    m_context.form1.online.TimerPeerWatch.setEnabled(false);
}

// Ends the wait for answers and resets the exchange state, `linkLost` included. A caller that
// needs that flag true must set it afterwards.
void OnlinePlay::forgetExchange()
{
    endAckWait(m_context);
    m_state.linkLost = false;
    m_state.undelivered.clear();
    m_state.lastDeck.reset();
    m_state.endNoticePending = false;
    m_state.silentTicks = 0;
    m_state.beginWaitTicks = 0;
}

void OnlinePlay::PC_Take_Over()
{
    engine::OnlineMailbox& mailbox = m_context.mailbox;
    // Only a running game has its opponent and link words cleared and the window unlocked here;
    // the steps after this block run in either case.
    if (m_context.gameRunning()) {
        forgetExchange();
        mailbox.LinkState.clear();
        stopNeedData();
        mailbox.PeerWaitState.clear();
        mailbox.MessageSubtype.clear();
        mailbox.clearOpponent();
        m_context.setMainWindowEnabled(true);
    }
    // Emptied before `UpdateMoveCountdown`, so the move kept since the loss starts no new
    // countdown.
    mailbox.PendingPlayerAction.clear();
    UpdateMoveCountdown();
    if (m_context.engine != nullptr) {
        // Comes last, so the engine goes on with the link's waits and words already cleared.
        m_context.engine->ComputerTakesOver();
    }
}

void OnlinePlay::LblCancelGame_Click()
{
    if (m_context.engine != nullptr) {
        m_context.engine->LblCancelGame_Click();
    }
}

} // namespace corvandel::online
