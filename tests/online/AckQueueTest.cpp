// SPDX-License-Identifier: GPL-3.0-or-later
// Each message sent waits for its own answer; a message sent again is answered again, and that
// second answer never counts for the message after it.

#include "online/AckQueue.h"

#include <gtest/gtest.h>

namespace corvandel::online {
namespace {

using Texts = std::vector<std::string>;

TEST(AckQueueTest, EachAnswerEndsTheWaitOfTheOldestMessage)
{
    AckQueue queue;
    queue.sent("Card-Played|1");
    queue.sent("Discards|1|2");
    EXPECT_EQ(queue.answered(), std::optional<std::string>("Card-Played|1"));
    EXPECT_FALSE(queue.empty()) << "the second message still waits for its own answer";
    EXPECT_EQ(queue.waitingTexts(), Texts {"Discards|1|2"});
    EXPECT_EQ(queue.answered(), std::optional<std::string>("Discards|1|2"));
    EXPECT_TRUE(queue.empty());
}

TEST(AckQueueTest, AnAnswerToNothingSentIsNone)
{
    AckQueue queue;
    EXPECT_FALSE(queue.awaitsAnswer());
    EXPECT_FALSE(queue.answered().has_value());
}

TEST(AckQueueTest, TheAnswerToAResentMessageDoesNotCountForTheNext)
{
    AckQueue queue;
    queue.sent("Card-Played|1");
    EXPECT_EQ(queue.resend(), Texts {"Card-Played|1"});
    queue.sent("Card-Played|2");
    // The peer answers the first text, its resend, then the second message, in that order.
    EXPECT_EQ(queue.answered(), std::optional<std::string>("Card-Played|1"));
    EXPECT_TRUE(queue.awaitsAnswer()) << "the resend's answer is yet to come";
    EXPECT_FALSE(queue.answered().has_value());
    EXPECT_EQ(queue.waitingTexts(), Texts {"Card-Played|2"});
    EXPECT_EQ(queue.answered(), std::optional<std::string>("Card-Played|2"));
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(queue.awaitsAnswer());
}

TEST(AckQueueTest, ResendingStopsGrowingAtItsCap)
{
    AckQueue queue;
    queue.sent("Card-Played|1");
    std::size_t rounds = 0;
    while (!queue.resend().empty()) {
        ++rounds;
        ASSERT_LE(rounds, AckQueue::kMaxTransmissions);
    }
    EXPECT_EQ(rounds, AckQueue::kMaxTransmissions - 1);
    EXPECT_EQ(queue.waitingTexts(), Texts {"Card-Played|1"});
}

} // namespace
} // namespace corvandel::online
