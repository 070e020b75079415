// SPDX-License-Identifier: GPL-3.0-or-later
// Each word of the peer link converts to its enum and back, spelled as the wire has it.

#include "online/PeerWords.h"

#include <gtest/gtest.h>

namespace corvandel::online {
namespace {

TEST(PeerWordsTest, EveryKindRoundTripsThroughItsWord)
{
    // Walks the list of kinds, so a kind added to that list is covered without a change here.
    for (const MessageKind kind : kAllKinds) {
        EXPECT_EQ(kindFrom(kindWord(kind)), kind) << kindWord(kind);
    }
    // The round trip would still pass if a word were misspelled the same way in both directions,
    // so some spellings are fixed as literals.
    EXPECT_EQ(kindWord(MessageKind::NewDeck), "New-Deck");
    EXPECT_EQ(kindWord(MessageKind::GameFinie), "GAME-FINIE");
    EXPECT_EQ(kindWord(MessageKind::Recue), "RECUE");
    // Matching is case-sensitive: the right letters in lower case give no kind.
    EXPECT_FALSE(kindFrom("new-deck").has_value());
}

TEST(PeerWordsTest, DeckSubtypesNameTheirSenderTheirCutAndTheirInboxWord)
{
    struct Row
    {
        DeckSubtype subtype;
        const char* word;
        LinkRole sender;
        bool carriesCut;
        // Does not follow from the wire word by one rule: the Server's decks put "Deck-and-" in
        // front, while the Client's take "and-" after their first part, as P2-New-Deck becomes
        // P2-and-New-Deck.
        const char* inboxWord;
    };
    constexpr Row kRows[] {
        {DeckSubtype::Player1Cut, "Player-1-Cut", LinkRole::Server, true, "Deck-and-Player-1-Cut"},
        {DeckSubtype::P1NewDeck, "P1-New-Deck", LinkRole::Server, false, "Deck-and-P1-New-Deck"},
        {DeckSubtype::P2CutNewDeck, "P2Cut-New-Deck", LinkRole::Client, true, "P2Cut-and-New-Deck"},
        {DeckSubtype::P2NewDeck, "P2-New-Deck", LinkRole::Client, false, "P2-and-New-Deck"},
    };
    for (const Row& row : kRows) {
        EXPECT_EQ(deckSubtypeWord(row.subtype), row.word);
        EXPECT_EQ(deckSubtypeFrom(row.word), row.subtype);
        // The row's word is added to the failure text because the loop goes on after a failed
        // check, and the values alone would not tell which row it was.
        EXPECT_EQ(deckSender(row.subtype), row.sender) << row.word;
        EXPECT_EQ(deckCarriesCut(row.subtype), row.carriesCut) << row.word;
        EXPECT_EQ(deckInboxWord(row.subtype), row.inboxWord);
    }
}

TEST(PeerWordsTest, SendCommandsRoundTripAndNameTheRoleThatSends)
{
    struct Row
    {
        SendCommand command;
        const char* word;
        LinkRole role;
    };
    // The role stands in its own column instead of being taken from the word's prefix, so a
    // command mapped to the wrong side fails even when its word is right.
    constexpr Row kRows[] {
        {SendCommand::ServerSendPack, "Server-Send-Pack", LinkRole::Server},
        {SendCommand::ClientSendPack, "Client-Send-Pack", LinkRole::Client},
        {SendCommand::ServerSendCard, "Server-Send-Card", LinkRole::Server},
        {SendCommand::ClientSendCard, "Client-Send-Card", LinkRole::Client},
        {SendCommand::ServerSendDiscards, "Server-Send-Discards", LinkRole::Server},
        {SendCommand::ClientSendDiscards, "Client-Send-Discards", LinkRole::Client},
    };
    for (const Row& row : kRows) {
        EXPECT_EQ(sendCommandWord(row.command), row.word);
        // Reading the literal, not the word just produced, checks each direction on its own.
        EXPECT_EQ(sendCommandFrom(row.word), row.command);
        EXPECT_EQ(sendCommandRole(row.command), row.role) << row.word;
    }
    EXPECT_EQ(linkRoleFrom("Client"), LinkRole::Client);
    EXPECT_EQ(linkRoleFrom("Server"), LinkRole::Server);
    EXPECT_FALSE(linkRoleFrom("").has_value());
}

} // namespace
} // namespace corvandel::online
