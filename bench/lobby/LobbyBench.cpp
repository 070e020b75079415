// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the lobby server answers a list request, and how much memory it holds, as the lobby
// grows. For each lobby size: the scripts' own work for one list, in this process; then the
// server program pinned to one core, every player listed from an address of its own on loopback
// and holding its connection open afterwards, as a lobby window does between two refreshes; the
// players' refreshes timed one after another on their own connections, then fifty at once. Last,
// a normal player's refreshes while hostile callers pipeline list requests on 2,000 connections
// from 63 addresses and never read a reply. Each figure is printed beside its goal and the load
// average, since a loaded machine answers more slowly.
//     lobby_bench [requests=5000] [core=7] [players...=100 1000 10000 100000]

#include "LoadAverage.h"
#include "lobbyserver/HttpLimits.h"
#include "lobbyserver/LobbyRegistry.h"
#include "lobbyserver/LobbyScripts.h"
#include "support/LobbyServerProcess.h"
#include "support/PlainSocket.h"
#include "support/UnreadPipelines.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <memory>
#include <mutex>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using corvandel::testing::PlainSocket;

constexpr const char* kPass = "Bench12345";
// How long a normal player refreshes while the unread pipelines last.
constexpr auto kUnreadPipelinesFor = std::chrono::seconds(25);
// Goals, on a quiet machine: a list answered within 5 ms at the 99th percentile, the server under
// 150 MB with every player listed, at least 200 lists a second for fifty players refreshing at
// once, and a normal player's list within 100 ms at the 99th percentile under unread pipelines.
constexpr double kListP99GoalMs = 5;
constexpr double kMemoryGoalMb = 150;
constexpr double kRateGoalPerSecond = 200;
constexpr double kUnreadP99GoalMs = 100;

const char* meets(bool met)
{
    return met ? "meets its goal" : "MISSES its goal";
}

// Sixteen players to a /24, as many households of one provider would be.
std::string playerAddress(int i)
{
    return "127." + std::to_string(1 + i / 4096) + "." + std::to_string(i / 16 % 256) + "."
        + std::to_string(1 + i % 16);
}

std::string listTarget(const std::string& player, int i)
{
    const int script = i % 10 + 1;
    return "/ZEZadoziva/Cribbage-Live-" + std::string(script < 10 ? "0" : "")
        + std::to_string(script) + ".php?xPass=" + kPass + "&PlyrName=" + player + "&cmpname=PC"
        + std::to_string(i) + "&gamelength=121&winlose=" + std::to_string(i % 50)
        + "%20%2F%203&xgroup=";
}

std::string listTarget(int i)
{
    return listTarget("Player" + std::to_string(i), i);
}

// Connections this process may hold open to the server at once, leaving room for the rest: no
// more than it may open, nor than the server keeps (it lets the oldest go past that).
int heldConnectionsAtMost()
{
    rlimit files {};
    ::getrlimit(RLIMIT_NOFILE, &files);
    constexpr rlim_t kSpare = 512;
    const rlim_t server = corvandel::lobbyserver::HttpLimits {}.maxConnections;
    const rlim_t most = std::min(files.rlim_cur, server);
    return static_cast<int>(most > 2 * kSpare ? most - kSpare : 0);
}

// Runs in the lobby server's process before it starts.
std::function<void()> pinnedTo(int core)
{
    return [core] {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        CPU_SET(core, &cores);
        sched_setaffinity(0, sizeof(cores), &cores);
    };
}

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

struct Timing
{
    std::vector<double> ms;
    int failed = 0;
    // The wall time all of them took, where it tells a rate.
    double seconds = 0;
};

void report(const char* what, const Timing& timing)
{
    std::cout << "  " << what << ": " << timing.ms.size() << " answered, " << timing.failed
              << " failed; p50 " << percentile(timing.ms, 0.50) << " ms, p99 "
              << percentile(timing.ms, 0.99) << " ms, max " << percentile(timing.ms, 1.0)
              << " ms\n";
}

bool fullList(const std::optional<corvandel::testing::PlainReply>& reply)
{
    return reply && reply->status == 200 && reply->body.find("#PyrNameX") != std::string::npos;
}

// The scripts' own work: a list request answered with `players` players listed.
Timing timeTheScripts(int players, int requests)
{
    corvandel::lobbyserver::LobbyRegistry registry;
    corvandel::lobbyserver::LobbyScripts scripts(registry, kPass);
    for (int i = 0; i < players; ++i) {
        (void)scripts.answer(listTarget(i), playerAddress(i), std::chrono::milliseconds(i));
    }
    Timing timing;
    for (int r = 0; r < requests; ++r) {
        const Clock::time_point start = Clock::now();
        const auto reply = scripts.answer(
            listTarget(r % players), playerAddress(r % players), std::chrono::seconds(20));
        timing.ms.push_back(milliseconds(Clock::now() - start));
        timing.failed += reply.status == 200 ? 0 : 1;
    }
    return timing;
}

struct Figures
{
    int players = 0;
    int listed = 0;
    double memoryMb = 0;
    double p99 = 0;
    double cpuUsPerRequest = 0;
    double perSecond = 0;
    int failed = 0;
};

// One request after another, each on the next player's own held connection.
// `sockets` holds the connections of the players from `first` on.
Timing timeOneAfterAnother(
    std::vector<std::unique_ptr<PlainSocket>>& sockets, int first, int requests)
{
    Timing timing;
    const int players = static_cast<int>(sockets.size());
    for (int r = 0; r < requests; ++r) {
        // A stride that visits every player before any twice.
        const int i = static_cast<int>((static_cast<long long>(r) * 7919) % players);
        const Clock::time_point sent = Clock::now();
        if (fullList(sockets[static_cast<std::size_t>(i)]->get(listTarget(first + i)))) {
            timing.ms.push_back(milliseconds(Clock::now() - sent));
        } else {
            ++timing.failed;
        }
    }
    return timing;
}

// Fifty players refreshing at once, each on its own held connection.
Timing timeFiftyAtOnce(std::vector<std::unique_ptr<PlainSocket>>& sockets, int first, int requests)
{
    Timing timing;
    const Clock::time_point start = Clock::now();
    std::mutex gathered;
    std::atomic<int> started {0};
    std::vector<std::thread> players;
    const int count = std::min<int>(50, static_cast<int>(sockets.size()));
    for (int k = 0; k < count; ++k) {
        players.emplace_back([&, k] {
            Timing own;
            while (started++ < requests) {
                const Clock::time_point sent = Clock::now();
                if (fullList(sockets[static_cast<std::size_t>(k)]->get(listTarget(first + k)))) {
                    own.ms.push_back(milliseconds(Clock::now() - sent));
                } else {
                    ++own.failed;
                }
            }
            const std::lock_guard lock(gathered);
            timing.ms.insert(timing.ms.end(), own.ms.begin(), own.ms.end());
            timing.failed += own.failed;
        });
    }
    for (std::thread& player : players) {
        player.join();
    }
    timing.seconds = milliseconds(Clock::now() - start) / 1000;
    return timing;
}

Figures measure(int players, int requests, int core)
{
    Figures figures;
    figures.players = players;
    std::cout << players << " players\n";
    report("the scripts alone", timeTheScripts(players, requests));

    corvandel::testing::LobbyServerProcess lobby(
        CORVANDEL_LOBBY_SERVER_PROGRAM, kPass, pinnedTo(core));
    if (lobby.port() == 0) {
        std::cerr << "the lobby server did not start\n";
        return figures;
    }
    const double startMb = static_cast<double>(lobby.residentBytes()) / 1e6;

    // Each of this process and the server may open only so many files: the last players listed
    // hold their connections, the others list themselves on a connection they close again (and
    // the server would let a connection go that stays silent longer than a large lobby takes to
    // fill). The timed refreshes go to the players that hold theirs.
    const int held = std::min(players, heldConnectionsAtMost());
    const int first = players - held;
    std::vector<std::unique_ptr<PlainSocket>> sockets;
    const Clock::time_point listing = Clock::now();
    for (int i = 0; i < players; ++i) {
        auto socket = std::make_unique<PlainSocket>(playerAddress(i), "127.0.0.1", lobby.port());
        const auto reply = socket->get(listTarget(i));
        if (reply && reply->body.find("#InsideDB Listed #OUINON") != std::string::npos) {
            ++figures.listed;
        }
        if (i >= first) {
            sockets.push_back(std::move(socket));
        }
    }
    figures.memoryMb = static_cast<double>(lobby.residentBytes()) / 1e6;
    std::cout << "  " << figures.listed << " of " << players << " listed in "
              << milliseconds(Clock::now() - listing) / 1000 << " s; server memory " << startMb
              << " MB at start, " << figures.memoryMb << " MB with " << held
              << " players' connections held\n";

    const auto before = lobby.processorTime();
    const Timing oneAfterAnother = timeOneAfterAnother(sockets, first, requests);
    figures.cpuUsPerRequest =
        static_cast<double>((lobby.processorTime() - before).count()) / requests;
    report("one after another", oneAfterAnother);
    std::cout << "  server processor time per request: " << figures.cpuUsPerRequest << " us\n";
    figures.p99 = percentile(oneAfterAnother.ms, 0.99);
    figures.failed = oneAfterAnother.failed;

    const Timing fifty = timeFiftyAtOnce(sockets, first, requests);
    report("fifty at once", fifty);
    figures.perSecond =
        fifty.seconds > 0 ? static_cast<double>(fifty.ms.size()) / fifty.seconds : 0;
    std::cout << "  fifty at once: " << figures.perSecond << " lists a second\n";
    std::cout << "  server memory at the end: " << static_cast<double>(lobby.residentBytes()) / 1e6
              << " MB\n";
    sockets.clear();
    lobby.terminate();
    return figures;
}

// Hostile callers pipeline list requests on 2,000 connections from 63 addresses and never read
// a reply, kept up from a thread of their own; a normal player's refreshes on its held connection
// are timed meanwhile.
void measureUnreadPipelines(int core)
{
    constexpr int kAddresses = 63;
    constexpr int kConnections = 2000;
    std::cout << "unread pipelines: " << kConnections << " connections from " << kAddresses
              << " addresses\n";
    corvandel::testing::LobbyServerProcess lobby(
        CORVANDEL_LOBBY_SERVER_PROGRAM, kPass, pinnedTo(core));
    if (lobby.port() == 0) {
        std::cerr << "the lobby server did not start\n";
        return;
    }
    const double startMb = static_cast<double>(lobby.residentBytes()) / 1e6;
    std::atomic<bool> attacking {false};
    std::atomic<bool> stop {false};
    std::atomic<std::size_t> reopened {0};
    std::thread attack([&] {
        corvandel::testing::UnreadPipelines pipelines(
            "127.0.0.1", lobby.port(), kAddresses, kConnections, listTarget("Pipe{n}", 3));
        std::cout << "  " << pipelines.openCount() << " connections open\n";
        attacking = true;
        while (!stop) {
            pipelines.keepUp();
            std::this_thread::sleep_for(1ms);
        }
        reopened = pipelines.reopenedCount();
    });
    while (!attacking) {
        std::this_thread::sleep_for(10ms);
    }
    std::this_thread::sleep_for(1s);

    PlainSocket player("127.250.0.1", "127.0.0.1", lobby.port());
    Timing timing;
    double peakMb = 0;
    corvandel::testing::SocketQueues peakQueues;
    const auto before = lobby.processorTime();
    const Clock::time_point start = Clock::now();
    // Longer than the server holds a caller that does not read, so that the attackers come back.
    for (int r = 0; Clock::now() - start < kUnreadPipelinesFor; ++r) {
        const Clock::time_point sent = Clock::now();
        const auto reply = player.get(listTarget("Normal", 7), 30s);
        if (reply && reply->status == 200
            && reply->body.find("#InsideDB Listed #OUINON") != std::string::npos) {
            timing.ms.push_back(milliseconds(Clock::now() - sent));
        } else {
            ++timing.failed;
        }
        if (r % 20 == 0) {
            peakMb = std::max(peakMb, static_cast<double>(lobby.residentBytes()) / 1e6);
            const auto queues = lobby.socketQueues();
            peakQueues.sendBytes = std::max(peakQueues.sendBytes, queues.sendBytes);
            peakQueues.receiveBytes = std::max(peakQueues.receiveBytes, queues.receiveBytes);
        }
        // A player refreshes now and then, not back to back.
        std::this_thread::sleep_for(5ms);
    }
    const double seconds = milliseconds(Clock::now() - start) / 1000;
    const double busy =
        static_cast<double>((lobby.processorTime() - before).count()) / 1e6 / seconds;
    stop = true;
    attack.join();
    report("normal client", timing);
    std::cout << "  server memory " << startMb << " MB at start, at most " << peakMb
              << " MB; kernel send queues at most "
              << static_cast<double>(peakQueues.sendBytes) / 1e6 << " MB, receive queues "
              << static_cast<double>(peakQueues.receiveBytes) / 1e6 << " MB; server busy "
              << 100 * busy << " % of its core; " << reopened << " connections opened again\n";
    const double p99 = percentile(timing.ms, 0.99);
    std::cout << "normal client during unread pipelines: p99 " << p99 << " ms (goal < "
              << kUnreadP99GoalMs << " ms: " << meets(p99 < kUnreadP99GoalMs && timing.failed == 0)
              << "), " << corvandel::bench::loadAverage() << "\n";
    lobby.terminate();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // The hostile callers' thousands of sockets live in this process.
    rlimit files {};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    const int requests = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int core = argc > 2 ? std::atoi(argv[2]) : 7;
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) {
        sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty()) {
        sizes = {100, 1000, 10000, 100000};
    }
    // The players run on every core but the server's.
    cpu_set_t cores;
    sched_getaffinity(0, sizeof(cores), &cores);
    CPU_CLR(core, &cores);
    sched_setaffinity(0, sizeof(cores), &cores);

    std::vector<Figures> all;
    for (const int players : sizes) {
        all.push_back(measure(players, requests, core));
    }
    std::cout << std::fixed << std::setprecision(2) << "\nplayers  listed  memory MB  p99 ms  "
              << "server us/request  lists/s  failed  goals (memory < " << kMemoryGoalMb
              << " MB, p99 < " << kListP99GoalMs << " ms, >= " << kRateGoalPerSecond
              << " lists/s)\n";
    for (const Figures& f : all) {
        const bool met = f.listed == f.players && f.memoryMb < kMemoryGoalMb
            && f.p99 < kListP99GoalMs && f.perSecond >= kRateGoalPerSecond && f.failed == 0;
        std::cout << std::setw(7) << f.players << std::setw(8) << f.listed << std::setw(11)
                  << f.memoryMb << std::setw(8) << f.p99 << std::setw(19) << f.cpuUsPerRequest
                  << std::setw(9) << f.perSecond << std::setw(8) << f.failed << "  " << meets(met)
                  << "\n";
    }
    std::cout << corvandel::bench::loadAverage() << "\n";
    std::cout << "\n";
    measureUnreadPipelines(core);
    return 0;
}
