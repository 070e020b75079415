// SPDX-License-Identifier: GPL-3.0-or-later
// The round trip of one game message between two link ends over real loopback TCP: the listening
// end sends "Card-Played", the connecting end reads it whole, checks it and answers
// "RECUE|Confirmation", and the sender reads the answer, each through the game's own link code.
// It prints the percentiles of the round trips in microseconds.
//
//     online_round_trip_bench [messages]
//     round-trip-us p50 <n> p99 <n> max <n> over <messages> messages

#include "engine/OnlinePlay.h"
#include "forms/Clock.h"
#include "forms/Desktop.h"
#include "forms/Scheduler.h"
#include "forms/Timer.h"
#include "forms/Window.h"
#include "online/LobbyServices.h"
#include "online/PeerLink.h"
#include "platform/TcpPeerSocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <span>
#include <string>
#include <vector>

namespace {

using corvandel::online::LinkRole;
using Clock = std::chrono::steady_clock;

// No lobby around the link: nothing shows, nothing is asked.
class NoLobby final : public corvandel::online::LobbyServices
{
public:
    bool lobbyVisible() const override { return false; }
    bool requestPanelVisible() const override { return false; }
    void showLostLinkPanel(corvandel::online::LostLinkPanel) override { }
    void setNotifyTag(std::string_view) override { }
    void LblWebOpponent_Click() override { }
    void onConnectionRequest(const std::string&) override { }
    void onAgreementMessage(LinkRole, std::span<const std::string>) override { }
    void onRefusalSent() override { }
    void onAcceptanceSent() override { }
    void onCallerDropped() override { }
    void RemoveRequest() override { }
    void hideRequestPanel() override { }
};

// One program's link: both ends, its window for the link's timers, its words.
struct Side
{
    explicit Side(std::uint16_t port)
        : link({client, server, desktop, readClient, readServer}, mailbox, lobby, port)
    { }

    corvandel::forms::VirtualClock clock;
    corvandel::forms::Scheduler scheduler {clock};
    corvandel::forms::Desktop desktop {scheduler};
    corvandel::forms::Window window {desktop, "FormServer", corvandel::forms::ScaleMode::Twips};
    corvandel::forms::Timer readClient {window, "TimerReadClient"};
    corvandel::forms::Timer readServer {window, "TimerReadServer"};
    corvandel::engine::OnlineMailbox mailbox;
    NoLobby lobby;
    corvandel::platform::TcpPeerSocket client;
    corvandel::platform::TcpPeerSocket server;
    corvandel::online::PeerLink link;
};

bool waitFor(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

std::uint16_t freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

long long percentile(const std::vector<long long>& sorted, double fraction)
{
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int messages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const std::uint16_t port = freePort();
    Side acceptor(port);
    Side requester(port);
    // The two have agreed a game: the acceptor's caller is its opponent.
    acceptor.mailbox.MyRole = "Server";
    acceptor.link.btnListenServer_Click();
    requester.link.txtIPClient = "127.0.0.1";
    requester.link.btnConnectClient_Click();
    if (!waitFor([&] {
            return acceptor.link.connected(LinkRole::Server)
                && requester.link.connected(LinkRole::Client);
        })) {
        std::cerr << "no loopback connection\n";
        return 1;
    }
    int answers = 0;
    acceptor.link.setOnMessage([&](LinkRole, const corvandel::online::ReceivedMessage& message) {
        if (message.kind == corvandel::online::MessageKind::Recue) {
            ++answers;
        }
        return true;
    });
    std::vector<long long> microseconds;
    microseconds.reserve(static_cast<std::size_t>(messages));
    for (int message = 0; message < messages; ++message) {
        const Clock::time_point start = Clock::now();
        acceptor.link.send(LinkRole::Server, "Card-Played|" + std::to_string(message % 4 + 1));
        if (!waitFor([&] { return answers == message + 1; })) {
            std::cerr << "no answer to message " << message << "\n";
            return 1;
        }
        microseconds.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
    }
    std::sort(microseconds.begin(), microseconds.end());
    std::cout << "round-trip-us p50 " << percentile(microseconds, 0.50) << " p99 "
              << percentile(microseconds, 0.99) << " max " << microseconds.back() << " over "
              << messages << " messages\n";
    return 0;
}
