// SPDX-License-Identifier: GPL-3.0-or-later
// The round trip of one game message between two link ends over real loopback TCP: the listening
// end sends "Card-Played", the connecting end reads it whole, checks it and answers
// "RECUE|Confirmation", and the sender reads the answer, each through the game's own link code.
// It prints the percentiles of the round trips in microseconds.
//
//     online_round_trip_bench [messages]
//     round-trip-us p50 <n> p99 <n> max <n> over <messages> messages

#include "engine/OnlineMailbox.h"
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

// Runs the event loop until `done` or the deadline.
bool waitFor(
    const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(10))
{
    const QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

bool linked(const Side& acceptor, const Side& requester)
{
    return acceptor.link.connected(LinkRole::Server) && requester.link.connected(LinkRole::Client);
}

// Connects the requester to the acceptor's listening server, asking again while a busy machine
// refuses or drops the attempt, until both ends hold the link, the server no longer listens, or a
// minute has passed.
bool connectToServer(Side& acceptor, Side& requester)
{
    using corvandel::platform::PeerSocketState;
    const QDeadlineTimer deadline(std::chrono::minutes(1));
    while (!deadline.hasExpired()
        && acceptor.link.state(LinkRole::Server) == PeerSocketState::Listening) {
        requester.link.btnConnectClient_Click();
        (void)waitFor(
            [&] {
                return linked(acceptor, requester)
                    || requester.link.state(LinkRole::Client) == PeerSocketState::Closed;
            },
            std::chrono::seconds(20));
        if (linked(acceptor, requester)) {
            return true;
        }
    }
    return false;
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
    // The system gives the server a free port as it starts to listen: no other program can take
    // the port between a probe and the listen.
    Side acceptor(0);
    // The two have agreed a game: the acceptor's caller is its opponent.
    acceptor.mailbox.MyRole = "Server";
    acceptor.link.btnListenServer_Click();
    const std::uint16_t port = acceptor.server.listeningPort();
    if (port == 0) {
        std::cerr << "the server does not listen\n";
        return 1;
    }
    Side requester(port);
    requester.link.txtIPClient = "127.0.0.1";
    if (!connectToServer(acceptor, requester)) {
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
