// SPDX-License-Identifier: GPL-3.0-or-later
// Arrivals cut into whole messages: merged, split at any byte, a last number that may still grow,
// bytes that begin no message, and a message that never ends.

#include "online/MessageReader.h"

#include <gtest/gtest.h>

#include <numeric>

namespace corvandel::online {
namespace {

using Texts = std::vector<std::string>;

// Builds "New-Deck|1|2|" and so on up to "52|17|Player-1-Cut": 52 card numbers, one more number
// and a closing word.
std::string deckMessage()
{
    std::string text = "New-Deck|";
    for (int card = 1; card <= 52; ++card) {
        text += std::to_string(card) + "|";
    }
    return text + "17|Player-1-Cut";
}

// Every message of a short exchange, as sent one after the other.
Texts exchange()
{
    // Each text must be recognisable as whole without settle(), which the tests that feed this
    // exchange don't call. That is why the cut and the start card have two digits.
    return {deckMessage(),
        "RECUE|Confirmation",
        "Player-2-Cut|17",
        "Discards|1|6",
        "Start-Card|20",
        "Card-Played|3",
        "Card-Played|4",
        "GAME-FINIE|",
        "RECUE|GAME-FINIE",
        "Request|Let Us Begin Game Now"};
}

TEST(MessageReaderTest, MessagesMergedIntoOneArrivalComeOutWhole)
{
    MessageReader reader;
    std::string all;
    for (const std::string& text : exchange()) {
        // No separator goes between the texts, so the reader has to find each end from the
        // message's own form.
        all += text;
    }
    const MessageReader::Output out = reader.feed(all);
    EXPECT_EQ(out.messages, exchange());
    EXPECT_TRUE(out.rejected.empty());
    EXPECT_EQ(reader.heldBytes(), 0U);
}

TEST(MessageReaderTest, AnExchangeSplitAtEveryByteComesOutWholeAndInOrder)
{
    std::string all;
    for (const std::string& text : exchange()) {
        all += text;
    }
    // Cuts run from 1 to one less than the size, so neither part is empty. Each cut gets a fresh
    // reader, so nothing held from one can help the next.
    for (std::size_t cut = 1; cut < all.size(); ++cut) {
        MessageReader reader;
        Texts got = reader.feed(all.substr(0, cut)).messages;
        const MessageReader::Output rest = reader.feed(all.substr(cut));
        got.insert(got.end(), rest.messages.begin(), rest.messages.end());
        ASSERT_EQ(got, exchange()) << "cut at byte " << cut;
        ASSERT_TRUE(rest.rejected.empty());
    }
}

TEST(MessageReaderTest, AByteAtATimeHandsOnNothingIncomplete)
{
    MessageReader reader;
    Texts got;
    std::string all;
    for (const std::string& text : exchange()) {
        all += text;
    }
    for (const char byte : all) {
        // After "Player-2-Cut|1" the reader has to hold back, because the next byte makes it 17.
        // Handing it on at once would give a cut of 1 and a stray 7.
        const MessageReader::Output out = reader.feed(std::string(1, byte));
        got.insert(got.end(), out.messages.begin(), out.messages.end());
        ASSERT_TRUE(out.rejected.empty());
    }
    EXPECT_EQ(got, exchange());
}

struct EndRow
{
    const char* name;
    const char* text;
    bool wholeAtOnce; // no digit could follow
};

// Cuts go up to 52. A first digit from 1 to 5 may thus begin a larger number, such as 5 growing to
// 52, while 6 is already final. Free text, as in the refusal, has no end of its own.
constexpr EndRow kEndRows[] {
    {"SlotCannotGrow", "Card-Played|3", true},
    {"ThrowCannotGrow", "Discards|2|5", true},
    {"CutOfSixCannotGrow", "Player-2-Cut|6", true},
    {"CutOfTwoDigits", "Player-2-Cut|17", true},
    {"CutOfOneMayGrow", "Player-2-Cut|1", false},
    {"CutOfFiveMayGrow", "Player-2-Cut|5", false},
    {"StartCardOfTwoDigits", "Start-Card|13", true},
    {"EndNotice", "GAME-FINIE|", true},
    {"Refusal", "Request|Request to Play Refused|Bob|3 / 4|121", false},
};

class ReaderEndTest : public ::testing::TestWithParam<EndRow>
{ };

TEST_P(ReaderEndTest, ALastFieldThatMayGoOnWaitsForTheArrivalsToSettle)
{
    const EndRow& row = GetParam();
    MessageReader reader;
    const MessageReader::Output out = reader.feed(row.text);
    if (row.wholeAtOnce) {
        EXPECT_EQ(out.messages, Texts {row.text});
        EXPECT_FALSE(reader.waitingToSettle());
        return;
    }
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(reader.waitingToSettle());
    // settle() says that no more bytes are coming for now, which makes the held text final as it
    // stands.
    EXPECT_EQ(reader.settle().messages, Texts {row.text});
    EXPECT_FALSE(reader.waitingToSettle());
}

INSTANTIATE_TEST_SUITE_P(MessageReaderTest,
    ReaderEndTest,
    ::testing::ValuesIn(kEndRows),
    [](const ::testing::TestParamInfo<EndRow>& info) { return std::string(info.param.name); });

TEST(MessageReaderTest, ACutThatGrowsBeforeTheArrivalsSettleIsReadWhole)
{
    MessageReader reader;
    EXPECT_TRUE(reader.feed("Player-2-Cut|1").messages.empty());
    // With the second digit the number can't grow further, so the message comes out without
    // settle().
    EXPECT_EQ(reader.feed("7").messages, Texts {"Player-2-Cut|17"});
}

TEST(MessageReaderTest, AStartPositionStillTooSmallWaitsForItsSecondDigit)
{
    MessageReader reader;
    EXPECT_TRUE(reader.feed("Start-Card|2").messages.empty());
    // Unlike a cut of 1, a start position of 2 is no valid value yet. There is nothing that
    // settling could release, so the reader just waits for more.
    EXPECT_FALSE(reader.waitingToSettle());
    EXPECT_EQ(reader.feed("0").messages, Texts {"Start-Card|20"});
}

TEST(MessageReaderTest, FreeTextEndsWhereTheNextKindBegins)
{
    MessageReader reader;
    // The score 121 runs straight into "RECUE", and only the start of a known kind marks where the
    // free text stops.
    const MessageReader::Output out =
        reader.feed("Request|Request to Play Refused|Bob|3 / 4|121RECUE|Confirmation");
    EXPECT_EQ(out.messages,
        (Texts {"Request|Request to Play Refused|Bob|3 / 4|121", "RECUE|Confirmation"}));
}

TEST(MessageReaderTest, BytesThatBeginNoMessageAreThrownAwayUpToTheNextKind)
{
    MessageReader reader;
    const MessageReader::Output out = reader.feed("garbage!Card-Played|2xyz|RECUE|Confirmation");
    EXPECT_EQ(out.messages, (Texts {"Card-Played|2", "RECUE|Confirmation"}));
    // The two rejects are "garbage!" and "xyz|". The slot is a single digit, so "Card-Played|2" is
    // complete before the x.
    EXPECT_EQ(out.rejected.size(), 2U);
}

TEST(MessageReaderTest, BytesThrownAwayAreNamedAsEscapesThatAlterNoLog)
{
    MessageReader reader;
    // The literal is split after \x07 because a hex escape takes every hex digit that follows, and
    // the D of "Discards" is one.
    const MessageReader::Output out = reader.feed("\x1b[2J\r\nforged line\x07"
                                                  "Discards|\x1b|2");
    ASSERT_EQ(out.rejected.size(), 2U);
    EXPECT_EQ(out.rejected[0], R"(no message kind: "\x1B[2J\x0D\x0Aforged line\x07")");
    EXPECT_EQ(out.rejected[1].find('\x1b'), std::string::npos) << out.rejected[1];
    EXPECT_NE(out.rejected[1].find(R"(\x1B)"), std::string::npos) << out.rejected[1];
}

TEST(MessageReaderTest, AMalformedFieldThrowsItsMessageAway)
{
    MessageReader reader;
    // The bad x spoils the whole message. Its "|3" goes with it as one reject, and reading resumes
    // at "Card-Played".
    const MessageReader::Output out = reader.feed("Discards|x|3Card-Played|1");
    EXPECT_EQ(out.messages, Texts {"Card-Played|1"});
    ASSERT_EQ(out.rejected.size(), 1U);
}

TEST(MessageReaderTest, AMessageThatNeverEndsIsCappedAndThrownAway)
{
    MessageReader reader;
    std::string endless = "Request|Request 61 Point Game Accepted|";
    // The filler alone is as long as the cap, so together with the opening text the message
    // exceeds it whatever the constant's value.
    endless += std::string(MessageReader::kMaxMessageBytes, 'a');
    const MessageReader::Output out = reader.feed(endless);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.rejected.size(), 1U);
    EXPECT_LE(reader.heldBytes(), MessageReader::kMaxMessageBytes);
    EXPECT_EQ(reader.feed("RECUE|Confirmation").messages, Texts {"RECUE|Confirmation"});
}

TEST(MessageReaderTest, ATailThatMayYetBecomeAKindIsKept)
{
    MessageReader reader;
    const MessageReader::Output out = reader.feed("zzzCard-Pl");
    // "zzz" can't begin a kind and is rejected at once, while "Card-Pl" is the start of one and
    // stays held.
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(out.rejected.size(), 1U);
    EXPECT_EQ(reader.feed("ayed|4").messages, Texts {"Card-Played|4"});
}

} // namespace
} // namespace corvandel::online
