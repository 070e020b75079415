// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Online play around the game table: the peer link, the game messages with their answers and
// waits, the move time limit and the computer's take-over. It is the table's `OnlineLink`; the
// App builds it before the table's engine and hands the engine over once that stands.

#include "engine/OnlineMailbox.h"
#include "online/GameMessages.h"
#include "online/MessageSync.h"
#include "online/MoveTimeLimit.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/PeerLink.h"

#include <cstdint>

namespace corvandel::online {

struct OnlinePlayParts
{
    windows::Form1& form1;
    forms::Desktop& desktop;
    platform::PeerSocket& sock1Client;
    platform::PeerSocket& sock1Server;
    engine::OnlineMailbox& mailbox;
    LobbyServices& lobby;
    common::RandomSource& random;
    const engine::TableSettings& settings;
    std::uint16_t PeerPort;
};

class OnlinePlay final : public engine::OnlineLink
{
public:
    explicit OnlinePlay(OnlinePlayParts parts);
    OnlinePlay(const OnlinePlay&) = delete;
    OnlinePlay& operator=(const OnlinePlay&) = delete;
    ~OnlinePlay() override;

    // The table's engine, once it stands; nullptr before it goes.
    void setEngine(engine::MatchEngine* engine);

    PeerLink& link() { return m_link; }
    const PeerLink& link() const { return m_link; }
    const OnlineState& state() const { return m_state; }
    const engine::OnlineMailbox& mailbox() const { return m_context.mailbox; }

    // The table's `OnlineLink`.
    void SendGameMessage() override;
    void UpdateMoveCountdown() override;
    void inboxWordTaken() override;
    void rejectPeerData(std::string_view reason) override;
    void startConfirmSent() override;
    void startNeedData() override;
    void stopNeedData() override;
    void RemoveRequest() override;
    void hideRequestPanel() override;
    void closeLinkQuietly() override;

    void ForceTimedOutMove();
    // The lost link's PC continue: the game goes on offline with the computer in the remote
    // opponent's place, from the step where it stood.
    void PC_Take_Over();
    // The lost link's CANCEL (and the lobby's cancel of a game).
    void LblCancelGame_Click();

private:
    void onConnected(LinkRole end);
    // The agreed game's link was lost: nothing counts on for the gone peer, and nothing more
    // is awaited from it.
    void onLinkLost();
    void forgetExchange();

    OnlineState m_state;
    PeerLink m_link;
    OnlineContext m_context;
    GameMessages m_messages;
    MessageSync m_sync;
    MoveTimeLimit m_moveTimeLimit;
    bool m_deliveryPosted = false;
};

} // namespace corvandel::online
