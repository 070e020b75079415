// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/PeerWords.h"

#include <array>
#include <utility>

namespace corvandel::online {
namespace {

// Translates between the enums of the peer link and their exact text, and answers which side sends
// a deck or command. Each table pairs enum values with words, and two shared searches read it in
// either direction, so a spelling is changed in one place for both. The tables are constant and
// the functions keep no state, so calls may come in any order. PeerMessage.cpp uses these answers
// both to compose a message and to check a received one.
template <typename Enum, std::size_t N>
using WordTable = std::array<std::pair<Enum, std::string_view>, N>;

constexpr WordTable<LinkRole, 2> kRoleWords {{
    {LinkRole::Client, "Client"},
    {LinkRole::Server, "Server"},
}};

constexpr WordTable<MessageKind, 8> kKindWords {{
    {MessageKind::NewDeck, "New-Deck"},
    {MessageKind::Player2Cut, "Player-2-Cut"},
    {MessageKind::StartCard, "Start-Card"},
    {MessageKind::CardPlayed, "Card-Played"},
    {MessageKind::Discards, "Discards"},
    {MessageKind::GameFinie, "GAME-FINIE"},
    {MessageKind::Recue, "RECUE"},
    {MessageKind::Request, "Request"},
}};

constexpr WordTable<DeckSubtype, 4> kDeckSubtypeWords {{
    {DeckSubtype::Player1Cut, "Player-1-Cut"},
    {DeckSubtype::P1NewDeck, "P1-New-Deck"},
    {DeckSubtype::P2CutNewDeck, "P2Cut-New-Deck"},
    {DeckSubtype::P2NewDeck, "P2-New-Deck"},
}};

// Keyed like kDeckSubtypeWords but with separate spellings: "P2-New-Deck" becomes
// "P2-and-New-Deck", so an inbox word cannot be built by putting a fixed prefix before the
// subtype.
constexpr WordTable<DeckSubtype, 4> kDeckInboxWords {{
    {DeckSubtype::Player1Cut, "Deck-and-Player-1-Cut"},
    {DeckSubtype::P1NewDeck, "Deck-and-P1-New-Deck"},
    {DeckSubtype::P2CutNewDeck, "P2Cut-and-New-Deck"},
    {DeckSubtype::P2NewDeck, "P2-and-New-Deck"},
}};

constexpr WordTable<SendCommand, 6> kSendCommandWords {{
    {SendCommand::ServerSendPack, "Server-Send-Pack"},
    {SendCommand::ClientSendPack, "Client-Send-Pack"},
    {SendCommand::ServerSendCard, "Server-Send-Card"},
    {SendCommand::ClientSendCard, "Client-Send-Card"},
    {SendCommand::ServerSendDiscards, "Server-Send-Discards"},
    {SendCommand::ClientSendDiscards, "Client-Send-Discards"},
}};

// A value without a table entry gives an empty view, not an error, so a new enumerator needs its
// row here too. The returned views point at string literals and stay valid for the whole run.
template <typename Enum, std::size_t N>
std::string_view wordOf(const WordTable<Enum, N>& table, Enum value)
{
    for (const auto& [entry, word] : table) {
        if (entry == value) {
            return word;
        }
    }
    return {};
}

// The match is exact, including case and hyphens: "New-Deck" is found, "new-deck" is not.
template <typename Enum, std::size_t N>
std::optional<Enum> valueOf(const WordTable<Enum, N>& table, std::string_view word)
{
    for (const auto& [entry, spelling] : table) {
        if (spelling == word) {
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace

std::string_view linkRoleWord(LinkRole role)
{
    return wordOf(kRoleWords, role);
}

std::optional<LinkRole> linkRoleFrom(std::string_view word)
{
    return valueOf(kRoleWords, word);
}

LinkRole otherRole(LinkRole role)
{
    return role == LinkRole::Client ? LinkRole::Server : LinkRole::Client;
}

std::string_view kindWord(MessageKind kind)
{
    return wordOf(kKindWords, kind);
}

std::optional<MessageKind> kindFrom(std::string_view word)
{
    return valueOf(kKindWords, word);
}

// Decided by exclusion, so a newly added kind counts as a game message unless it is named here.
bool isGameKind(MessageKind kind)
{
    return kind != MessageKind::Recue && kind != MessageKind::Request;
}

std::string_view deckSubtypeWord(DeckSubtype subtype)
{
    return wordOf(kDeckSubtypeWords, subtype);
}

std::optional<DeckSubtype> deckSubtypeFrom(std::string_view word)
{
    return valueOf(kDeckSubtypeWords, word);
}

LinkRole deckSender(DeckSubtype subtype)
{
    return subtype == DeckSubtype::Player1Cut || subtype == DeckSubtype::P1NewDeck
        ? LinkRole::Server
        : LinkRole::Client;
}

// Sets the meaning of the cut field for both directions: composeGameMessage writes a cut or 0 by
// it, and readDeck demands the same.
bool deckCarriesCut(DeckSubtype subtype)
{
    return subtype == DeckSubtype::Player1Cut || subtype == DeckSubtype::P2CutNewDeck;
}

std::string_view deckInboxWord(DeckSubtype subtype)
{
    return wordOf(kDeckInboxWords, subtype);
}

std::string_view sendCommandWord(SendCommand command)
{
    return wordOf(kSendCommandWords, command);
}

std::optional<SendCommand> sendCommandFrom(std::string_view word)
{
    return valueOf(kSendCommandWords, word);
}

// The client commands are listed and the rest end at the final return, so a new client command
// must be added to the first group or it is taken for the server's.
LinkRole sendCommandRole(SendCommand command)
{
    switch (command) {
    case SendCommand::ClientSendPack:
    case SendCommand::ClientSendCard:
    case SendCommand::ClientSendDiscards:
        return LinkRole::Client;
    case SendCommand::ServerSendPack:
    case SendCommand::ServerSendCard:
    case SendCommand::ServerSendDiscards:
        break;
    }
    return LinkRole::Server;
}

} // namespace corvandel::online
