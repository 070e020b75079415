// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game messages: `SendGameMessage` composes what a game step prepared and sends it on the
// socket of its role, each message then waiting for its own answer; received messages are
// answered by the link and come here, where each is left for the table one at a time, only in
// the step that awaits it, with its values apart from what this side sends.

#include "online/PeerMessage.h"
#include "online/PeerWords.h"

namespace corvandel::online {

struct OnlineContext;

class GameMessages
{
public:
    explicit GameMessages(OnlineContext& context);
    GameMessages(const GameMessages&) = delete;
    GameMessages& operator=(const GameMessages&) = delete;

    void SendGameMessage();
    // A checked message from an end; false when it is refused as a failure of the peer.
    bool onMessage(LinkRole end, const ReceivedMessage& message);
    // Leaves the next received message in its inbox when the inbox is free and the table is in
    // the step that takes it; drops what the table will never take.
    void deliverReceived();
    // This side's game has ended: an end notice that came before is answered now.
    void answerEndNotice();

private:
    enum class Delivery
    {
        Now,
        Later,
        Never,
    };
    Delivery deliverability(LinkRole end, const ReceivedMessage& message) const;
    void leaveInInbox(LinkRole end, const ReceivedMessage& message);
    bool onAnswer(LinkRole end, const ReceivedMessage& message);
    void onEndNotice();

    OnlineContext& m_context;
};

} // namespace corvandel::online
