// SPDX-License-Identifier: GPL-3.0-or-later
// The lobby server program against callers that pipeline list requests on 2,000 connections from
// 63 addresses and never read a reply: each of them gets no more than a few replies, the kernel
// holds little for them, and a normal player's lists are all answered meanwhile. How soon they
// are answered is the lobby bench's.

#include "support/Deadline.h"
#include "support/LobbyServerProcess.h"
#include "support/PlainSocket.h"
#include "support/Sanitizers.h"
#include "support/UnreadPipelines.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace corvandel::lobbyserver {
namespace {

using namespace std::chrono_literals;

constexpr const char* kUnreadPass = "Unread1234";
constexpr int kAddresses = 63;
constexpr int kConnections = 2000;
// Descriptors this process needs besides the attackers' sockets.
constexpr rlim_t kSpareFiles = 256;
// The normal player's lists while the attackers keep up; between two of them every attacking
// connection sends as much more as its socket takes.
constexpr int kNormalLists = 20;
// Far above the time a list takes under the attack on a loaded two-core machine, so that only a
// list that never comes fails.
constexpr auto kListPatience = 60s;
// The server's own memory may grow this much while the attack lasts.
constexpr std::int64_t kUnreadMaxGrowth = std::int64_t {24} << 20;
// Each connection's kernel buffers hold a few requests and replies at most: 16 KB each way.
constexpr std::int64_t kMaxQueued = kConnections * 2 * 16 * 1024;
// The server answers at most four requests sent ahead; the reply to the first came before any.
constexpr std::size_t kMostRepliesUnread = 5;
// The longest reply any of these callers can get: ten players of the names below listed, with the
// reply's head.
constexpr std::size_t kLongestReplyBytes = 2048;

std::string unreadListTarget(const std::string& name)
{
    return std::string("/ZEZadoziva/Cribbage-Live-04.php?xPass=") + kUnreadPass
        + "&PlyrName=" + name + "&cmpname=PC&gamelength=121&winlose=1%20%2F%202&xgroup=";
}

bool roomForTheAttackers()
{
    rlimit files {};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    ::getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur == RLIM_INFINITY || files.rlim_cur >= kConnections + kSpareFiles;
}

TEST(UnreadRepliesTest, ANormalPlayerIsAnsweredWhileThousandsOfConnectionsLeaveRepliesUnread)
{
    if (!roomForTheAttackers()) {
        GTEST_SKIP() << "this process may not open " << kConnections + kSpareFiles << " files";
    }
    testing::LobbyServerProcess lobby(CORVANDEL_LOBBY_SERVER_PROGRAM, kUnreadPass);
    ASSERT_NE(lobby.port(), 0);
    testing::PlainSocket player("127.250.0.1", "127.0.0.1", lobby.port());
    const auto first = player.get(unreadListTarget("Normal"), kListPatience);
    ASSERT_TRUE(first && first->status == 200);
    const std::int64_t before = lobby.residentBytes();

    testing::UnreadPipelines attackers(
        "127.0.0.1", lobby.port(), kAddresses, kConnections, unreadListTarget("Pipe{n}"));
    ASSERT_EQ(attackers.openCount(), static_cast<std::size_t>(kConnections));
    int answered = 0;
    int failed = 0;
    std::int64_t peak = before;
    testing::SocketQueues mostQueued;
    for (int list = 0; list < kNormalLists; ++list) {
        attackers.keepUp();
        const auto reply = player.get(unreadListTarget("Normal"), kListPatience);
        if (reply && reply->status == 200
            && reply->body.find("#InsideDB Listed #OUINON") != std::string::npos
            && reply->body.find("#PyrNameX") != std::string::npos) {
            ++answered;
            EXPECT_LE(reply->body.size(), kLongestReplyBytes);
        } else {
            ++failed;
        }
        peak = std::max(peak, lobby.residentBytes());
        const testing::SocketQueues queued = lobby.socketQueues();
        mostQueued.sendBytes = std::max(mostQueued.sendBytes, queued.sendBytes);
        mostQueued.receiveBytes = std::max(mostQueued.receiveBytes, queued.receiveBytes);
    }

    EXPECT_EQ(failed, 0) << failed << " of " << kNormalLists << " lists went unanswered";
    EXPECT_LE(attackers.mostUnreadReplyBytes(), kMostRepliesUnread * kLongestReplyBytes);
    EXPECT_LE(mostQueued.sendBytes + mostQueued.receiveBytes, kMaxQueued) << mostQueued.sendBytes
            / 1024 << " KB unsent, " << mostQueued.receiveBytes / 1024 << " KB unread";
    if (!testing::kAddressSanitizer) {
        EXPECT_LE(peak - before, kUnreadMaxGrowth) << "from " << (before >> 20) << " MB";
    }
    RecordProperty("answered", answered);
    RecordProperty("mostUnreadKb", static_cast<int>(attackers.mostUnreadReplyBytes() / 1024));
    EXPECT_TRUE(lobby.terminate());
}

} // namespace
} // namespace corvandel::lobbyserver
