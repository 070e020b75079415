// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/GameMessages.h"

#include "engine/MatchEngine.h"
#include "engine/OnlineMailbox.h"
#include "online/LobbyServices.h"
#include "online/MessageSync.h"
#include "online/OnlineContext.h"
#include "online/OnlineState.h"
#include "online/PeerLink.h"
#include "platform/Log.h"
#include "windows/Form1.h"

#include <algorithm>

namespace corvandel::online {
namespace {

using engine::GamePhase;

// Moves game messages between the table's mailbox and the peer link. SendGameMessage turns the
// command in LinkState into text, records it in the acks and sends it. onMessage sorts what the
// peer sent: answers settle the acks, requests go to the lobby, and the five game kinds join the
// undelivered queue. deliverReceived hands the front of that queue to an inbox once deliverability
// finds the table ready, so a message that came early needs a later call to get through.
std::string& inboxOf(engine::OnlineMailbox& mailbox, LinkRole end)
{
    return end == LinkRole::Client ? mailbox.ClientInbox : mailbox.ServerInbox;
}

} // namespace

GameMessages::GameMessages(OnlineContext& context)
    : m_context(context)
{ }

void GameMessages::SendGameMessage()
{
    OnlineContext& c = m_context;
    engine::OnlineMailbox& mailbox = c.mailbox;
    const std::optional<SendCommand> command = sendCommandFrom(mailbox.LinkState);
    const engine::EngineState* table = c.table();
    if (!command || table == nullptr) {
        return;
    }
    const LinkRole role = sendCommandRole(*command);
    if (!c.link.connected(role)) {
        return;
    }
    const OutgoingPayload payload {table->DeckOrder,
        mailbox.PeerCutOrCardIndex,
        mailbox.StartCardPosition,
        mailbox.ServerDiscards,
        mailbox.ClientDiscards};
    std::optional<std::string> text = composeGameMessage(*command, mailbox.MessageSubtype, payload);
    if (!text) {
        return;
    }
    // Cleared only once a text is composed, so the returns above leave the command in place for a
    // later call.
    mailbox.LinkState.clear();
    // The Client keeps the subtype of its deck and of its cut until the next deal.
    const bool keepsSubtype = role == LinkRole::Client
        && (*command == SendCommand::ClientSendPack || mailbox.MessageSubtype == kPlayer2Cut);
    if (!keepsSubtype) {
        mailbox.MessageSubtype.clear();
    }
    // Answers are matched to texts by order alone, so each text is recorded in the same step that
    // sends it. It is copied here because the send moves it away.
    c.state.acks.sent(*text);
    c.link.send(role, std::move(*text));
}

bool GameMessages::onMessage(LinkRole end, const ReceivedMessage& message)
{
    OnlineContext& c = m_context;
    switch (message.kind) {
    case MessageKind::Recue:
        return onAnswer(end, message);
    case MessageKind::Request:
        // A request ends the silence at once; a game message does so only when deliverReceived
        // leaves it in an inbox.
        c.state.silentTicks = 0;
        c.lobby.onAgreementMessage(end, message.texts);
        return true;
    case MessageKind::GameFinie:
        onEndNotice();
        return true;
    case MessageKind::NewDeck:
    case MessageKind::Player2Cut:
    case MessageKind::StartCard:
    case MessageKind::CardPlayed:
    case MessageKind::Discards:
        break;
    }
    // A game message outside a running online game is dropped with a warning, and true keeps it
    // from counting as a failure of the peer.
    if (!c.mailbox.OnlineGame || !c.gameRunning()) {
        c.link.warnOfPeer("a game message while no online game runs");
        return true;
    }
    // An honest peer sends a kind again only once the table took the one before; a repeat
    // would only pile up.
    const bool kindWaits = std::ranges::any_of(c.state.undelivered,
        [&](const ReceivedOnEnd& waiting) { return waiting.message.kind == message.kind; });
    // The check spans both ends, so this method lets at most one message of each of the five kinds
    // wait.
    if (kindWaits) {
        c.link.peerFailed(end,
            "another \"" + std::string(kindWord(message.kind)) + "\" before the table took one",
            false);
        return false;
    }
    c.state.undelivered.push_back({end, message});
    deliverReceived();
    return true;
}

bool GameMessages::onAnswer(LinkRole end, const ReceivedMessage& message)
{
    OnlineContext& c = m_context;
    // Second answers are covered too: a message sent twice may be answered twice before a further
    // answer counts as one to nothing.
    if (!c.state.acks.awaitsAnswer()) {
        c.link.peerFailed(end, "an answer to nothing sent", false);
        return false;
    }
    c.state.silentTicks = 0;
    const std::optional<std::string> answered = c.state.acks.answered();
    // The second answer of a message sent again ends nothing more.
    if (!answered) {
        return true;
    }
    // The end notice and its answer count only at the end of a game.
    const std::string endNotice = std::string(kindWord(MessageKind::GameFinie)) + '|';
    // This is how the Server side gets from kFinie to kGameFinie, on the answer that
    // answerEndNotice sends from the Client side. The text answered is compared as well, so an
    // answer to another message cannot move the mark.
    if (end == LinkRole::Server && message.texts.front() == kGameFinie && *answered == endNotice
        && c.mailbox.GameOverMark == kFinie) {
        c.mailbox.GameOverMark = kGameFinie;
    }
    // While other messages are still unanswered the wait goes on; the last answer ends it.
    if (c.state.acks.empty()) {
        endAckWait(c);
    }
    return true;
}

void GameMessages::onEndNotice()
{
    OnlineContext& c = m_context;
    // The peer may finish first. With kFinie set the notice is answered at once; with the mark
    // still empty in a running game it is only noted, and answerEndNotice replies once this side
    // has ended too.
    if (c.mailbox.GameOverMark == kFinie) {
        c.state.endNoticePending = true;
        answerEndNotice();
    } else if (c.mailbox.GameOverMark.empty() && c.mailbox.OnlineGame && c.gameRunning()) {
        c.state.endNoticePending = true;
    } else {
        c.link.warnOfPeer("an end notice while no game ends");
    }
}

void GameMessages::answerEndNotice()
{
    OnlineContext& c = m_context;
    // The pending flag is cleared below, so one notice gets one answer however often this is
    // called.
    if (!c.state.endNoticePending || c.mailbox.GameOverMark != kFinie) {
        return;
    }
    c.state.endNoticePending = false;
    c.mailbox.ClientInbox.clear();
    c.mailbox.GameOverMark = kGameFinie;
    // The mark has moved on by now, whether or not the link is still there to carry the answer.
    if (c.link.connected(LinkRole::Client)) {
        c.link.send(LinkRole::Client, answerText(kGameFinie));
    }
}

void GameMessages::deliverReceived()
{
    OnlineContext& c = m_context;
    // Only a dropped message lets the loop go round again. One call leaves at most one message,
    // and one that must wait holds back those behind it, which keeps the order of arrival.
    while (!c.state.undelivered.empty()) {
        const ReceivedOnEnd& next = c.state.undelivered.front();
        // A word in the inbox has not been taken yet. Another message would replace it and could
        // overwrite its values, as a cut and a played card share one field.
        if (!inboxOf(c.mailbox, next.end).empty()) {
            return;
        }
        switch (deliverability(next.end, next.message)) {
        case Delivery::Now:
            c.state.silentTicks = 0;
            leaveInInbox(next.end, next.message);
            // `next` refers to the front of the queue, so it must not be used after this.
            c.state.undelivered.pop_front();
            return;
        case Delivery::Later:
            return;
        case Delivery::Never:
            c.link.warnOfPeer("dropped a \"" + std::string(kindWord(next.message.kind))
                + "\" that this step never takes");
            if (next.message.kind == MessageKind::CardPlayed) {
                // A card that is not in the opponent's hand: broken peer data.
                c.link.peerFailed(next.end, "a card no longer in the opponent's hand", false);
            }
            c.state.undelivered.pop_front();
            break;
        }
    }
}

// Judges by the table's state and changes nothing: Now when this step takes the message, Later
// when a coming step may, Never when it must be dropped.
GameMessages::Delivery GameMessages::deliverability(
    LinkRole end, const ReceivedMessage& message) const
{
    const OnlineContext& c = m_context;
    const engine::EngineState* table = c.table();
    // Never lets messages left from an ended game drain instead of blocking the queue.
    if (table == nullptr || table->NoGameRunning || !c.mailbox.OnlineGame) {
        return Delivery::Never;
    }
    const GamePhase phase = table->GamePhase;
    // This end's side deals now, so the next deal is the other side's.
    const bool dealsNow = c.mailbox.DealerRole == linkRoleWord(end);
    // The Server waits for the Client's cut once its own is made, until it has the Client's.
    const bool serverAwaitsCut = phase == GamePhase::LowCardDeals && table->ComputerCutDone
        && table->CutForDealState != engine::CutForDealState::CutAgain
        && table->PlayerCutValue.empty();
    switch (message.kind) {
    case MessageKind::NewDeck:
        // A deck sent again is never a new one: every shuffle gives another order.
        if (c.state.lastDeck == message.deck) {
            return Delivery::Never;
        }
        // This subtype and the next belong to the cut for deal in LowCardDeals; any other deck is
        // for a deal and goes on to the checks below.
        if (message.deckSubtype == DeckSubtype::P2CutNewDeck) {
            return serverAwaitsCut ? Delivery::Now : Delivery::Never;
        }
        if (message.deckSubtype == DeckSubtype::Player1Cut) {
            return phase == GamePhase::LowCardDeals ? Delivery::Now : Delivery::Never;
        }
        // leaveInInbox sets this flag, so a second deck for a deal is refused while the first is
        // still marked fresh.
        if (c.mailbox.ReceivedDeckFresh) {
            return Delivery::Never;
        }
        if (phase == GamePhase::LblShuffleDeal || phase == GamePhase::NewDealNow) {
            return !dealsNow && !table->HandsDealt ? Delivery::Now : Delivery::Never;
        }
        // The peer deals next and may be ahead, so its deck is taken while this table still plays
        // or counts.
        if ((phase == GamePhase::CountHandPoints || phase == GamePhase::PlayACard) && dealsNow) {
            return Delivery::Now;
        }
        return Delivery::Never;
    case MessageKind::Player2Cut:
        return serverAwaitsCut ? Delivery::Now : Delivery::Never;
    case MessageKind::StartCard:
        if (phase == GamePhase::CutStartCard
            && table->StartCardCutState == engine::StartCardCutState::Wait4StartCard) {
            return Delivery::Now;
        }
        // The peer may cut while this table is still discarding; the message then waits for
        // CutStartCard.
        return phase == GamePhase::Discard2Cards && dealsNow ? Delivery::Later : Delivery::Never;
    case MessageKind::CardPlayed:
        if (phase == GamePhase::PlayACard) {
            // Messages count cards from 1 and slots count from 0, so card 3 is slot 2. The number
            // must be in range before it gets here: 0 would wrap to a huge index.
            const auto slot = static_cast<std::size_t>(message.number - 1);
            if (table->play.ComputerCardsPlayed >= 4 || !table->play.ComputerCardInHand[slot]) {
                return Delivery::Never;
            }
            // The peer may play before this table has passed its own GO to the peer's turn.
            return table->play.NextToPlay == common::Side::Computer ? Delivery::Now
                                                                    : Delivery::Later;
        }
        // A card that comes during the cut waits for play to begin. In other phases it is refused,
        // which deliverReceived reports as a failure of the peer.
        return phase == GamePhase::CutStartCard ? Delivery::Later : Delivery::Never;
    case MessageKind::Discards: {
        const bool dealing = phase == GamePhase::LblShuffleDeal || phase == GamePhase::NewDealNow
            || phase == GamePhase::ShuffleDeck;
        // Discards need dealt hands and are taken once; after that OpponentDiscardsTaken turns
        // more of them away. Before the hands are dealt they wait, but only in a dealing phase.
        if ((dealing || phase == GamePhase::Discard2Cards) && table->HandsDealt
            && !table->OpponentDiscardsTaken) {
            return Delivery::Now;
        }
        return dealing && !table->HandsDealt ? Delivery::Later : Delivery::Never;
    }
    case MessageKind::GameFinie:
    case MessageKind::Recue:
    case MessageKind::Request:
        break;
    }
    return Delivery::Never;
}

void GameMessages::leaveInInbox(LinkRole end, const ReceivedMessage& message)
{
    engine::OnlineMailbox& mailbox = m_context.mailbox;
    std::string& inbox = inboxOf(mailbox, end);
    switch (message.kind) {
    case MessageKind::NewDeck:
        // Remembered so that deliverability can refuse the same deck when it is sent again.
        m_context.state.lastDeck = message.deck;
        mailbox.ReceivedDeck = message.deck;
        mailbox.ReceivedDeckSubtype = deckSubtypeWord(message.deckSubtype);
        mailbox.ReceivedDeckFresh = true;
        // Other decks must leave the cut or card index received before untouched.
        if (deckCarriesCut(message.deckSubtype)) {
            mailbox.ReceivedCutOrCardIndex = message.number;
        }
        inbox = deckInboxWord(message.deckSubtype);
        return;
    case MessageKind::Player2Cut:
        // Shared with CardPlayed; the inbox word tells the table which of the two the index is.
        mailbox.ReceivedCutOrCardIndex = message.number;
        inbox = kServerCardReceivedPlayer2Cut;
        return;
    case MessageKind::StartCard:
        mailbox.ReceivedStartCardPosition = message.number;
        inbox = kStartCardReceived;
        return;
    case MessageKind::CardPlayed:
        mailbox.ReceivedCutOrCardIndex = message.number;
        inbox = kCardReceived;
        return;
    // The sender has the other role, so what arrives on the Client end is the Server's discards.
    case MessageKind::Discards:
        (end == LinkRole::Client ? mailbox.ServerDiscards : mailbox.ClientDiscards) =
            message.discards;
        inbox = kDiscardsReceived;
        return;
    case MessageKind::GameFinie:
    case MessageKind::Recue:
    case MessageKind::Request:
        break;
    }
}

} // namespace corvandel::online
