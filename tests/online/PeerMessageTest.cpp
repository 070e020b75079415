// SPDX-License-Identifier: GPL-3.0-or-later
// The wire format: what each send command composes, and what a received text reads as, with
// every field count, number and deck checked.

#include "online/PeerMessage.h"

#include <gtest/gtest.h>

#include <numeric>

namespace corvandel::online {
namespace {

// The deck 52, 51, ..., 1 as its fields.
std::string reversedDeckFields()
{
    std::string text;
    for (int card = 52; card >= 1; --card) {
        // Each card is followed by a bar, the last one too, so the result ends in "2|1|" and a
        // row's tail can be appended directly.
        text += std::to_string(card) + "|";
    }
    return text;
}

// The deck 52 down to 1, the cut or card 17, the start position 20, the Server's throws 2 and 5
// and the Client's 1 and 6.
OutgoingPayload reversedPayload()
{
    std::array<int, 52> cards {};
    // Filling through reverse iterators puts 1 in the last slot and counts up towards the front,
    // which leaves 52 in the first.
    std::iota(cards.rbegin(), cards.rend(), 1);
    // The order is dereferenced unchecked, which holds because 52 down to 1 has each card once.
    // The six numbers after it all differ, so a message that takes the wrong one shows it in its
    // text.
    return {*engine::deckOrderFrom(cards), 17, 20, {2, 5}, {1, 6}};
}

struct ComposeRow
{
    const char* name;
    SendCommand command;
    const char* subtype;
    // Null marks a row that is not a deck. The test looks at this field first, so a deck row may
    // leave the other one null.
    const char* expectedAfterDeck; // for decks: the text after the 52 cards
    // Must not be null when the field above is, because the test then builds a string_view from
    // it.
    const char* expected; // for the others: the whole text; "" when nothing is composed
};

// The payload is the same for each row, so the differences come from command and subtype alone.
// Its cut is 17, yet the new decks without a cut must carry 0, and the same discard subtype must
// give 1 and 6 for the Client but 2 and 5 for the Server. The last four rows pair a command with a
// subtype it does not send.
constexpr ComposeRow kComposeRows[] {
    {"ServerCutDeck", SendCommand::ServerSendPack, "Player-1-Cut", "17|Player-1-Cut", nullptr},
    {"ServerNewDeck", SendCommand::ServerSendPack, "P1-New-Deck", "0|P1-New-Deck", nullptr},
    {"ClientCutDeck", SendCommand::ClientSendPack, "P2Cut-New-Deck", "17|P2Cut-New-Deck", nullptr},
    {"ClientNewDeck", SendCommand::ClientSendPack, "P2-New-Deck", "0|P2-New-Deck", nullptr},
    {"ClientCut", SendCommand::ClientSendCard, "Player-2-Cut", nullptr, "Player-2-Cut|17"},
    {"ClientStartCard", SendCommand::ClientSendCard, "Start-Card", nullptr, "Start-Card|20"},
    {"ClientCard", SendCommand::ClientSendCard, "Card-Played", nullptr, "Card-Played|17"},
    {"ClientThrows", SendCommand::ClientSendDiscards, "Player-Discards", nullptr, "Discards|1|6"},
    {"ServerThrows", SendCommand::ServerSendDiscards, "Player-Discards", nullptr, "Discards|2|5"},
    {"ServerStartCard", SendCommand::ServerSendCard, "Start-Card", nullptr, "Start-Card|20"},
    {"ServerCard", SendCommand::ServerSendCard, "Card-Played", nullptr, "Card-Played|17"},
    {"ServerEndNotice", SendCommand::ServerSendCard, "GAME-FINIE", nullptr, "GAME-FINIE|"},
    {"ServerSendsNoPlayer2Cut", SendCommand::ServerSendCard, "Player-2-Cut", nullptr, ""},
    {"ClientSendsNoEndNotice", SendCommand::ClientSendCard, "GAME-FINIE", nullptr, ""},
    {"ServerSendsNoClientDeck", SendCommand::ServerSendPack, "P2-New-Deck", nullptr, ""},
    {"ThrowsNeedTheirSubtype", SendCommand::ClientSendDiscards, "Card-Played", nullptr, ""},
};

class ComposeTest : public ::testing::TestWithParam<ComposeRow>
{ };

// A row takes one of three paths: a deck compared with its rebuilt text, a pairing that must
// compose nothing, or a short message compared whole.
TEST_P(ComposeTest, ComposesTheMessageOfItsCommandAndSubtype)
{
    const ComposeRow& row = GetParam();
    const std::optional<std::string> text =
        composeGameMessage(row.command, row.subtype, reversedPayload());
    if (row.expectedAfterDeck != nullptr) {
        // Stops the row here on an empty result, because the next lines dereference it.
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, "New-Deck|" + reversedDeckFields() + row.expectedAfterDeck);
        // The kind, 52 cards, the number and the subtype make 1 + 52 + 1 + 1 = 55 fields.
        EXPECT_EQ(splitFields(*text).size(), 55U);
    } else if (std::string_view(row.expected).empty()) {
        EXPECT_FALSE(text.has_value());
    } else {
        // Comparing optionals lets a missing text fail as a mismatch instead of being
        // dereferenced.
        EXPECT_EQ(text, std::optional<std::string>(row.expected));
    }
}

// The row's name becomes the last part of the test's name, so it must be unique in the table and
// hold no spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(PeerMessageTest,
    ComposeTest,
    ::testing::ValuesIn(kComposeRows),
    [](const ::testing::TestParamInfo<ComposeRow>& info) { return std::string(info.param.name); });

TEST(PeerMessageTest, AComposedDeckReadsBackAsTheSameDeck)
{
    const std::string text =
        *composeGameMessage(SendCommand::ServerSendPack, "Player-1-Cut", reversedPayload());
    const common::Result<ReceivedMessage> read = parsePeerMessage(text);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value().kind, MessageKind::NewDeck);
    EXPECT_EQ(read.value().deckSubtype, DeckSubtype::Player1Cut);
    EXPECT_EQ(read.value().number, 17);
    // The payload's deck runs downwards, so 52 in front and 1 at the back show that parsing keeps
    // the order and does not sort.
    EXPECT_EQ(read.value().deck.front(), 52);
    EXPECT_EQ(read.value().deck.back(), 1);
}

TEST(PeerMessageTest, AnAcceptanceHasSixFieldsForTheLobby)
{
    const common::Result<ReceivedMessage> read =
        parsePeerMessage("Request|Request 61 Point Game Accepted|Radi4Dod|12 / 7|10.0.0.5|DESK");
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value().kind, MessageKind::Request);
    // The kind word is the first of the six fields and is not repeated here, which leaves five
    // texts in wire order. Only the bar separates, so "12 / 7" stays one field with its spaces and
    // slash.
    EXPECT_EQ(read.value().texts,
        (std::vector<std::string> {
            "Request 61 Point Game Accepted", "Radi4Dod", "12 / 7", "10.0.0.5", "DESK"}));
}

struct ParseRow
{
    const char* name;
    const char* text;
    bool accepted;
    // Zero means that no number is compared: the text is refused, or its kind is checked for
    // acceptance only, as with the two throws.
    int number;
};

// Accepted and refused values sit side by side at the limits: 1 and 52 against 0 and 53 for a cut,
// 13 against 12 for a start card, 4 against 5 for a slot. 256 must be refused as it stands, since
// cut down to one byte it would become 0. An empty last field is right for GAME-FINIE but not for
// Card-Played.
constexpr ParseRow kParseRows[] {
    {"CutOfFiftyTwo", "Player-2-Cut|52", true, 52},
    {"CutOfOne", "Player-2-Cut|1", true, 1},
    {"CutOfZero", "Player-2-Cut|0", false, 0},
    {"CutPastTheDeck", "Player-2-Cut|53", false, 0},
    {"CutWithLeadingZero", "Player-2-Cut|07", false, 0},
    {"CutWithSign", "Player-2-Cut|-7", false, 0},
    {"CutOfText", "Player-2-Cut|seven", false, 0},
    {"CutMissing", "Player-2-Cut", false, 0},
    {"CutWithExtraField", "Player-2-Cut|7|8", false, 0},
    {"StartCardOfThirteen", "Start-Card|13", true, 13},
    {"StartCardAmongTheDealt", "Start-Card|12", false, 0},
    {"StartCardByteOverflow", "Start-Card|256", false, 0},
    {"SlotFour", "Card-Played|4", true, 4},
    {"SlotFive", "Card-Played|5", false, 0},
    {"SlotEmpty", "Card-Played|", false, 0},
    {"TwoThrows", "Discards|1|6", true, 0},
    {"OneThrow", "Discards|3", false, 0},
    {"SameThrowTwice", "Discards|3|3", false, 0},
    {"ThrowSeven", "Discards|3|7", false, 0},
    {"EndNotice", "GAME-FINIE|", true, 0},
    {"EndNoticeWithText", "GAME-FINIE|now", false, 0},
    {"Answer", "RECUE|Confirmation", true, 0},
    {"EndAnswer", "RECUE|GAME-FINIE", true, 0},
    {"AnswerOfNothing", "RECUE|Maybe", false, 0},
    {"UnknownKind", "Hello|1", false, 0},
    {"BeginNow", "Request|Let Us Begin Game Now", true, 0},
    {"RefusalShort", "Request|Request to Play Refused|Bob", false, 0},
    {"RequestAlone", "Request", false, 0},
};

class ParseTest : public ::testing::TestWithParam<ParseRow>
{ };

TEST_P(ParseTest, ReadsOnlyWellFormedFieldsInRange)
{
    const ParseRow& row = GetParam();
    const common::Result<ReceivedMessage> read = parsePeerMessage(row.text);
    ASSERT_EQ(read.ok(), row.accepted) << (read ? "accepted" : read.error());
    // A row that expects a refusal also gets this far, so the result is tested again before its
    // value is read.
    if (read && row.number != 0) {
        EXPECT_EQ(read.value().number, row.number);
    }
}

INSTANTIATE_TEST_SUITE_P(PeerMessageTest,
    ParseTest,
    ::testing::ValuesIn(kParseRows),
    [](const ::testing::TestParamInfo<ParseRow>& info) { return std::string(info.param.name); });

TEST(PeerMessageTest, ADeckMustHoldEveryCardOnce)
{
    std::string deck = "New-Deck|";
    for (int card = 1; card <= 52; ++card) {
        // Writes 51 in place of 52. The deck still has 52 fields, all in range, so only the check
        // for repeated cards can refuse it.
        deck += std::to_string(card == 52 ? 51 : card) + "|";
    }
    const common::Result<ReceivedMessage> twice = parsePeerMessage(deck + "0|P1-New-Deck");
    ASSERT_FALSE(twice);
    // The wording is checked so that a refusal for some other reason does not pass.
    EXPECT_NE(twice.error().find("twice"), std::string::npos);

    std::string good = "New-Deck|";
    for (int card = 1; card <= 52; ++card) {
        good += std::to_string(card) + "|";
    }
    // This deck is accepted with the same tail as the faulty one, which pins the earlier refusal
    // on the cards. The lines below then change only the number or the subtype.
    EXPECT_TRUE(parsePeerMessage(good + "0|P1-New-Deck"));
    EXPECT_FALSE(parsePeerMessage(good + "5|P1-New-Deck")) << "a deck without a cut carries 0";
    EXPECT_FALSE(parsePeerMessage(good + "0|Player-1-Cut")) << "a cut deck carries its cut";
    EXPECT_FALSE(parsePeerMessage(good + "9|P3-New-Deck"));
}

TEST(PeerMessageTest, AnswersSpellTheirField)
{
    EXPECT_EQ(answerText(kConfirmation), "RECUE|Confirmation");
    EXPECT_EQ(answerText(kGameFinie), "RECUE|GAME-FINIE");
}

} // namespace
} // namespace corvandel::online
