// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the lobby server answers a list request while many players are listed: first the
// scripts' own work for one list, in this process; then the server program pinned to one core,
// with the players listed from addresses of their own on loopback, timed one request after
// another and again from many players at once.
//     lobby_bench [players=1000] [requests=5000] [core=7]

#include "lobbyserver/LobbyRegistry.h"
#include "lobbyserver/LobbyScripts.h"
#include "support/BoundHttpClient.h"
#include "support/Deadline.h"
#include "support/LobbyServerProcess.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <sched.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using corvandel::testing::BoundHttpClient;

constexpr const char* kPass = "Bench12345";

std::string playerAddress(int i)
{
    return "127.0." + std::to_string(2 + i / 250) + "." + std::to_string(1 + i % 250);
}

std::string listTarget(int i)
{
    const int script = i % 10 + 1;
    return "/ZEZadoziva/Cribbage-Live-" + std::string(script < 10 ? "0" : "")
        + std::to_string(script) + ".php?xPass=" + kPass + "&PlyrName=Player" + std::to_string(i)
        + "&cmpname=PC" + std::to_string(i) + "&gamelength=121&winlose=" + std::to_string(i % 50)
        + "%20%2F%203&xgroup=";
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

void report(const char* what, const std::vector<double>& ms, int failed)
{
    std::cout << what << ": " << ms.size() << " answered, " << failed << " failed; p50 "
              << percentile(ms, 0.50) << " ms, p99 " << percentile(ms, 0.99) << " ms, max "
              << percentile(ms, 1.0) << " ms\n";
}

} // namespace

// The scripts' own work: a list request answered with `players` players listed.
void timeTheScripts(int players, int requests)
{
    corvandel::lobbyserver::LobbyRegistry registry;
    corvandel::lobbyserver::LobbyScripts scripts(registry, kPass);
    for (int i = 0; i < players; ++i) {
        (void)scripts.answer(listTarget(i), playerAddress(i), std::chrono::milliseconds(i));
    }
    std::vector<double> ms;
    for (int r = 0; r < requests; ++r) {
        const Clock::time_point start = Clock::now();
        const auto reply = scripts.answer(
            listTarget(r % players), playerAddress(r % players), std::chrono::seconds(2));
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (reply.status != 200) {
            std::cerr << "a list request failed\n";
        }
    }
    report("the scripts alone", ms, 0);
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int players = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int requests = argc > 2 ? std::atoi(argv[2]) : 5000;
    const int core = argc > 3 ? std::atoi(argv[3]) : 7;
    timeTheScripts(players, requests);

    corvandel::testing::LobbyServerProcess lobby(CORVANDEL_LOBBY_SERVER_PROGRAM, kPass, [core] {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        CPU_SET(core, &cores);
        sched_setaffinity(0, sizeof(cores), &cores);
    });
    if (lobby.port() == 0) {
        std::cerr << "the lobby server did not start\n";
        return 1;
    }

    // Everybody lists once, fifty at a time.
    std::vector<std::unique_ptr<BoundHttpClient>> clients;
    for (int i = 0; i < players; ++i) {
        clients.push_back(
            std::make_unique<BoundHttpClient>(playerAddress(i), "127.0.0.1", lobby.port()));
    }
    int listed = 0;
    int answered = 0;
    int next = 0;
    std::function<void()> listNext = [&] {
        if (next >= players) {
            return;
        }
        const int i = next++;
        clients[static_cast<std::size_t>(i)]->get(
            listTarget(i), [&](int status, const std::string&) {
                ++answered;
                listed += status == 200 ? 1 : 0;
                listNext();
            });
    };
    for (int k = 0; k < 50; ++k) {
        listNext();
    }
    if (!corvandel::testing::waitUntil(
            [&] { return answered >= players; }, std::chrono::seconds(120))
        || listed < players) {
        std::cerr << "only " << listed << " of " << players << " players listed\n";
        return 1;
    }
    std::cout << players << " players listed; the server runs on core " << core << "\n";

    // One player refreshing again and again.
    std::vector<double> ms;
    int failed = 0;
    BoundHttpClient& timed = *clients.front();
    for (int r = 0; r < requests; ++r) {
        const Clock::time_point sent = Clock::now();
        const auto answer = corvandel::testing::getAndWait(timed, listTarget(0));
        if (answer.status != 200 || answer.body.find("#PyrNameX") == std::string::npos) {
            ++failed;
            continue;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    }
    report("one player after another", ms, failed);

    // Fifty players refreshing at once.
    ms.clear();
    failed = 0;
    int started = 0;
    int done = 0;
    std::function<void(int)> refresh = [&](int i) {
        if (started >= requests) {
            return;
        }
        ++started;
        const Clock::time_point sent = Clock::now();
        clients[static_cast<std::size_t>(i)]->get(
            listTarget(i), [&, i, sent](int status, const std::string& body) {
                ++done;
                if (status == 200 && body.find("#PyrNameX") != std::string::npos) {
                    ms.push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                } else {
                    ++failed;
                }
                refresh(i);
            });
    };
    for (int i = 0; i < 50 && i < players; ++i) {
        refresh(i);
    }
    if (!corvandel::testing::waitUntil(
            [&] { return done >= requests; }, std::chrono::seconds(300))) {
        std::cerr << "only " << done << " of " << requests << " refreshes answered\n";
    }
    report("fifty players at once", ms, failed);
    lobby.terminate();
    return 0;
}
