// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the peer link, each spelled once beside its enum: the link roles, the message
// kinds, the deck subtypes, the send commands, the inbox words and the answers.

#include <optional>
#include <string_view>

namespace corvandel::online {

// "Client" connects out and plays Player 2; "Server" listens, accepts and plays Player 1.
enum class LinkRole
{
    Client,
    Server,
};
std::string_view linkRoleWord(LinkRole role);
std::optional<LinkRole> linkRoleFrom(std::string_view word);
LinkRole otherRole(LinkRole role);

// Field 0 of a `PeerMessage`.
enum class MessageKind
{
    NewDeck,
    Player2Cut,
    StartCard,
    CardPlayed,
    Discards,
    GameFinie,
    Recue,
    Request,
};
std::string_view kindWord(MessageKind kind);
std::optional<MessageKind> kindFrom(std::string_view word);
// Every kind, in the table's order.
inline constexpr MessageKind kAllKinds[] {MessageKind::NewDeck,
    MessageKind::Player2Cut,
    MessageKind::StartCard,
    MessageKind::CardPlayed,
    MessageKind::Discards,
    MessageKind::GameFinie,
    MessageKind::Recue,
    MessageKind::Request};
// Acknowledged game messages, as opposed to the answer and the agreement messages.
bool isGameKind(MessageKind kind);

// The last field of a "New-Deck": whose deck it is and whether it carries a cut.
enum class DeckSubtype
{
    Player1Cut,
    P1NewDeck,
    P2CutNewDeck,
    P2NewDeck,
};
std::string_view deckSubtypeWord(DeckSubtype subtype);
std::optional<DeckSubtype> deckSubtypeFrom(std::string_view word);
inline constexpr DeckSubtype kAllDeckSubtypes[] {DeckSubtype::Player1Cut,
    DeckSubtype::P1NewDeck,
    DeckSubtype::P2CutNewDeck,
    DeckSubtype::P2NewDeck};
// The role that sends a deck of this subtype.
LinkRole deckSender(DeckSubtype subtype);
// The deck carries the sender's cut for the first deal (else its cut field is 0).
bool deckCarriesCut(DeckSubtype subtype);
// The inbox word a deck of this subtype leaves with its receiver.
std::string_view deckInboxWord(DeckSubtype subtype);

// `MessageSubtype` words of the other messages.
inline constexpr std::string_view kPlayer2Cut = "Player-2-Cut";
inline constexpr std::string_view kStartCard = "Start-Card";
inline constexpr std::string_view kCardPlayed = "Card-Played";
inline constexpr std::string_view kPlayerDiscards = "Player-Discards";
inline constexpr std::string_view kGameFinie = "GAME-FINIE";

// `SendCommand`: what a game step asks `SendGameMessage` to send.
enum class SendCommand
{
    ServerSendPack,
    ClientSendPack,
    ServerSendCard,
    ClientSendCard,
    ServerSendDiscards,
    ClientSendDiscards,
};
std::string_view sendCommandWord(SendCommand command);
std::optional<SendCommand> sendCommandFrom(std::string_view word);
// The role whose socket carries the command.
LinkRole sendCommandRole(SendCommand command);

// Inbox words other than the decks'.
inline constexpr std::string_view kServerCardReceivedPlayer2Cut =
    "Server-Card-Received-Player-2-Cut";
inline constexpr std::string_view kDiscardsReceived = "Discards-Received";
inline constexpr std::string_view kStartCardReceived = "Start-Card-Received";
inline constexpr std::string_view kCardReceived = "Card-Received";

// Field 1 of a "RECUE".
inline constexpr std::string_view kConfirmation = "Confirmation";

// `LinkState` words of the link.
inline constexpr std::string_view kConnectionError = "Connection-Error";
inline constexpr std::string_view kConnectionLost = "Connection-Lost";
inline constexpr std::string_view kConnectionLostTellClient = "Connection-Lost-Tell-Client";
inline constexpr std::string_view kConnectionLostTellServer = "Connection-Lost-Tell-Server";

// `PeerWaitState` words.
inline constexpr std::string_view kWaitForDeck = "wait";
inline constexpr std::string_view kGetDeck = "Get-Deck";
inline constexpr std::string_view kWait4Discard = "Wait4Discard";
inline constexpr std::string_view kWait4StartCard = "Wait4-Start-Card";
inline constexpr std::string_view kFindStartCard = "Find-Start-Card";
inline constexpr std::string_view kGameOverDisconnect = "GameOverDisconnect";

// `GameOverMark` words.
inline constexpr std::string_view kFinie = "FINIE";
inline constexpr std::string_view kReadyAnew = "Ready-Anew";

// `PendingPlayerAction` words.
inline constexpr std::string_view kCutLowCardDeals = "Cut-LowCardDeals";
inline constexpr std::string_view kLblShuffleDeal = "LblShuffleDeal";
inline constexpr std::string_view kDiscard2Cards = "Discard2Cards";
inline constexpr std::string_view kCutStartCard = "Cut-StartCard";
inline constexpr std::string_view kNewDealNow = "New-Deal-Now";
inline constexpr std::string_view kPlayACard = "Play-A-Card";

} // namespace corvandel::online
