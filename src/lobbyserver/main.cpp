// SPDX-License-Identifier: GPL-3.0-or-later
// The lobby server program: corvandel-lobby-server [--listen ADDRESS]... [PORT]. The pass value
// comes from the environment (CORVANDEL_LOBBY_PASS_VALUE), never from the command line, where
// every user of the machine could read it.

#include "lobbyserver/LobbyHttpServer.h"
#include "lobbyserver/LobbyRegistry.h"
#include "lobbyserver/LobbyScripts.h"
#include "lobbyserver/ServerSockets.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkInterface>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: corvandel-lobby-server [--listen ADDRESS]... [PORT]\n"
                               "The pass value is read from CORVANDEL_LOBBY_PASS_VALUE.\n";
// Descriptors kept for what is not a caller's connection: the listening sockets, epoll, Qt's own.
constexpr std::size_t kSpareFiles = 64;

struct Arguments
{
    // Every address when none is given.
    std::vector<std::string> addresses;
    std::uint16_t port = 8080;
};

bool readArguments(int argc, char** argv, Arguments& arguments)
{
    bool portGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--listen" && i + 1 < argc) {
            arguments.addresses.emplace_back(argv[++i]);
        } else if (!portGiven && !argument.empty() && argument.front() != '-') {
            unsigned port = 0;
            const auto [end, error] =
                std::from_chars(argument.data(), argument.data() + argument.size(), port);
            if (error != std::errc() || end != argument.data() + argument.size() || port > 65535) {
                return false;
            }
            arguments.port = static_cast<std::uint16_t>(port);
            portGiven = true;
        } else {
            return false;
        }
    }
    return true;
}

// The lobby hosts that players on other machines can set: this machine's network addresses, or
// the ones it listens on.
std::vector<std::string> reachableHosts(const std::vector<std::string>& listenAddresses)
{
    if (!listenAddresses.empty()) {
        return listenAddresses;
    }
    std::vector<std::string> hosts;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            hosts.push_back(address.toString().toStdString());
        }
    }
    return hosts;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace corvandel::lobbyserver;
    QCoreApplication application(argc, argv);
    Arguments arguments;
    if (!readArguments(argc, argv, arguments)) {
        std::cerr << kUsage;
        return 2;
    }
    const char* pass = std::getenv("CORVANDEL_LOBBY_PASS_VALUE");
    const std::string passValue = pass != nullptr ? pass : "";

    // Every player holds a connection between two refreshes: take all the descriptors allowed.
    HttpLimits limits;
    const std::size_t files = raiseOpenFileLimit();
    limits.maxConnections = std::min(
        limits.maxConnections, files > 2 * kSpareFiles ? files - kSpareFiles : kSpareFiles);

    LobbyRegistry registry;
    LobbyScripts scripts(registry, passValue);
    LobbyHttpServer server(scripts, limits);
    const std::vector<std::string> addresses =
        arguments.addresses.empty() ? std::vector<std::string> {""} : arguments.addresses;
    if (const auto listening = server.listen(addresses, arguments.port); !listening) {
        std::cerr << listening.error() << '\n';
        return 1;
    }
    if (passValue.empty()) {
        std::cout << "No pass value set: every request is taken.\n";
    }
    std::cout << "Lobby server listening on port " << server.port() << '\n';
    for (const std::string& host : reachableHosts(arguments.addresses)) {
        // An IPv6 address stands in brackets before the port.
        const bool ipv6 = host.find(':') != std::string::npos;
        std::cout << "Players set LobbyHost=http://" << (ipv6 ? "[" + host + "]" : host) << ':'
                  << server.port() << '\n';
    }
    std::cout << std::flush;
    return QCoreApplication::exec();
}
