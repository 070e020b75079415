// SPDX-License-Identifier: GPL-3.0-or-later
#include "lobbyserver/ConnectionTable.h"

#include <gtest/gtest.h>

#include <sys/eventfd.h>

namespace corvandel::lobbyserver {
namespace {

using namespace std::chrono_literals;

// A descriptor for the table to hold and close; no socket is needed to follow its rules.
int descriptor()
{
    // Each call yields a descriptor of its own, so the table closing one leaves the others open. A
    // failure would give -1.
    return ::eventfd(0, EFD_CLOEXEC);
}

// One phase with the time a connection may spend in it. The name becomes the end of the test's
// name, so it has to be a plain identifier.
struct TimeLimitRow
{
    const char* name;
    Phase phase;
    std::chrono::milliseconds limit;
};

// These are the defaults of HttpLimits, since the test builds its table from an empty HttpLimits.
// Changing a default means changing its row here.
constexpr TimeLimitRow kTimeLimits[] = {
    {"BetweenRequests", Phase::Waiting, 60000ms},
    {"AWholeHeadFromItsFirstByte", Phase::Head, 10000ms},
    {"AReplyTheCallerDoesNotTake", Phase::Replying, 10000ms},
    {"DroppingTheLastBytes", Phase::Closing, 2000ms},
};

class ConnectionTableTimeTest : public ::testing::TestWithParam<TimeLimitRow>
{ };

// The phase begins at 1000 ms although the connection was added at 0, so the limit must count from
// enter. For Waiting the connection is open at 60999 ms and closed at 61000 ms: the limit itself
// is already too late.
TEST_P(ConnectionTableTimeTest, EachPhaseHasItsTimeLimit)
{
    ConnectionTable table {HttpLimits {}};
    Connection* const connection = table.add(descriptor(), "192.0.2.7", 0ms);
    ASSERT_NE(connection, nullptr);
    table.enter(*connection, GetParam().phase, 1000ms);

    table.closeExpired(1000ms + GetParam().limit - 1ms);
    EXPECT_TRUE(connection->open);
    table.closeExpired(1000ms + GetParam().limit);
    // The pointer is read after the table has closed the connection, so a closed Connection has to
    // stay readable for a while even though size() no longer counts it.
    EXPECT_FALSE(connection->open);
    EXPECT_EQ(table.size(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionTableTimeTest, ::testing::ValuesIn(kTimeLimits), [](const auto& info) {
        return std::string(info.param.name);
    });

// The connection idles from 0 and starts its head at 59000 ms. An idle limit still running would
// close it at 60000 ms; instead it is open at 61000 ms and closes at 69000 ms, 10000 ms after the
// head began.
TEST(ConnectionTableTest, ANewPhaseStartsItsClockAnew)
{
    ConnectionTable table {HttpLimits {}};
    Connection* const connection = table.add(descriptor(), "192.0.2.7", 0ms);
    table.enter(*connection, Phase::Head, 59000ms);
    table.closeExpired(61000ms);
    EXPECT_TRUE(connection->open) << "the idle time before the head no longer counts";
    table.closeExpired(69000ms);
    EXPECT_FALSE(connection->open);
}

struct OriginRow
{
    const char* name;
    // The first address and the one that follows it, then one elsewhere.
    const char* first;
    const char* sameCaller;
    const char* otherCaller;
};

// IPv4 callers are told apart by the whole address, IPv6 callers by the first four groups.
// 2001:db8:0:1::1 and 2001:db8:0:1:ffff::9 therefore share one allowance, while 2001:db8:0:2::1
// has another.
constexpr OriginRow kOrigins[] = {
    {"Ipv4Address", "192.0.2.7", "192.0.2.7", "192.0.2.8"},
    {"Ipv6Slash64", "2001:db8:0:1::1", "2001:db8:0:1:ffff::9", "2001:db8:0:2::1"},
};

class ConnectionTableOriginTest : public ::testing::TestWithParam<OriginRow>
{ };

// Three connections fill the share, so the fourth add returns null while another caller still gets
// in. Closing one frees a place, which leaves 3 + 1 - 1 + 1 = 4 connections.
TEST_P(ConnectionTableOriginTest, OneCallerHoldsNoMoreThanItsShare)
{
    ConnectionTable table {HttpLimits {.maxConnectionsPerAddress = 3}};
    Connection* const first = table.add(descriptor(), GetParam().first, 0ms);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(table.add(descriptor(), GetParam().sameCaller, 0ms), nullptr);
    ASSERT_NE(table.add(descriptor(), GetParam().sameCaller, 0ms), nullptr);

    EXPECT_EQ(table.add(descriptor(), GetParam().sameCaller, 0ms), nullptr);
    EXPECT_NE(table.add(descriptor(), GetParam().otherCaller, 0ms), nullptr);
    table.close(*first);
    EXPECT_NE(table.add(descriptor(), GetParam().sameCaller, 0ms), nullptr)
        << "a closed connection gives its place back";
    EXPECT_EQ(table.size(), 4U);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectionTableOriginTest, ::testing::ValuesIn(kOrigins), [](const auto& info) {
        return std::string(info.param.name);
    });

// A full table closes one held connection for each newcomer, so its size stays at 4. Each address
// is used once, which keeps the limit per address out of play.
TEST(ConnectionTableTest, AtTheLimitTheDoneAndTheStuckMakeRoomBeforeTheIdle)
{
    ConnectionTable table {HttpLimits {.maxConnections = 4}};
    std::vector<Connection*> held;
    const Phase phases[] = {Phase::Waiting, Phase::Head, Phase::Replying, Phase::Closing};
    for (int i = 0; i < 4; ++i) {
        held.push_back(table.add(descriptor(), "192.0.2." + std::to_string(i + 1), 0ms));
        table.enter(*held.back(), phases[i], 0ms);
    }
    // Indexes into held, in the order they must go: Closing, Replying, Head, then Waiting.
    // Newcomers arrive at 1 ms, so the fourth one displaces the idle connection from 0 ms and not
    // an earlier newcomer.
    const std::vector<std::size_t> goingOrder = {3, 2, 1, 0};
    for (std::size_t k = 0; k < goingOrder.size(); ++k) {
        ASSERT_NE(table.add(descriptor(), "198.51.100." + std::to_string(k + 1), 1ms), nullptr);
        EXPECT_FALSE(held[goingOrder[k]]->open) << "newcomer " << k;
        EXPECT_EQ(table.size(), 4U);
    }
}

// Counting the letters alone, three heads hold 24000 bytes, within the budget of 24588, and the
// fourth brings 32000. Closing the head begun at 0 ms goes back to 24000, so the later ones stay.
TEST(ConnectionTableTest, HeadsHeldPastTheBudgetCloseTheOldestHead)
{
    ConnectionTable table {HttpLimits {.maxHeldHeadBytes = 3 * 8196}};
    std::vector<Connection*> heads;
    for (int i = 0; i < 4; ++i) {
        heads.push_back(table.add(descriptor(), "192.0.2." + std::to_string(i + 1), 0ms));
        table.enter(*heads.back(), Phase::Head, std::chrono::milliseconds(i));
        heads.back()->framer.append(std::string(8000, 'a'));
        // The bytes went straight into the framer, so the table learns of them through this call,
        // which is also where the budget is applied.
        table.countHeldBytes(*heads.back());
    }
    EXPECT_FALSE(heads[0]->open);
    EXPECT_TRUE(heads[1]->open);
    EXPECT_TRUE(heads[3]->open);
}

// Two replies keep 8000 bytes unsent; the third makes 12000, over 10000, and the oldest is closed,
// leaving 8000.
TEST(ConnectionTableTest, RepliesUnsentPastTheBudgetCloseTheOldestReply)
{
    ConnectionTable table {HttpLimits {.maxUnsentReplyBytes = 10000}};
    std::vector<Connection*> slow;
    for (int i = 0; i < 3; ++i) {
        slow.push_back(table.add(descriptor(), "192.0.2." + std::to_string(i + 1), 0ms));
        table.enter(*slow.back(), Phase::Replying, std::chrono::milliseconds(i));
        table.keepUnsent(*slow.back(), std::string(4000, 'r'));
    }
    EXPECT_FALSE(slow[0]->open);
    EXPECT_TRUE(slow[1]->open);
    // Sending slow[1]'s bytes leaves 4000, and another reply makes 8000, which fits. Had the sent
    // bytes still counted, the total would be 12000 and slow[2], by then the oldest reply, would
    // be closed.
    table.dropSent(*slow[1], 4000);
    table.enter(*slow[1], Phase::Waiting, 3ms);
    Connection* const another = table.add(descriptor(), "192.0.2.9", 4ms);
    table.enter(*another, Phase::Replying, 4ms);
    table.keepUnsent(*another, std::string(4000, 'r'));
    EXPECT_TRUE(slow[2]->open) << "what was sent left the budget";
}

} // namespace
} // namespace corvandel::lobbyserver
