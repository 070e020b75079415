// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/UnreadPipelines.h"

#include <algorithm>

namespace corvandel::testing {
namespace {

// Requests sent at once on one connection, more than the server reads in one go.
constexpr std::size_t kBurstBytes = 32768;

std::string withNumber(std::string text, int n)
{
    const std::size_t at = text.find("{n}");
    if (at != std::string::npos) {
        text.replace(at, 3, std::to_string(n));
    }
    return text;
}

// Connection `k` comes from address k mod `addresses`, each in a network of its own.
std::string callerAddress(int k, int addresses)
{
    return "127.70." + std::to_string(k % addresses) + ".1";
}

} // namespace

UnreadPipelines::UnreadPipelines(const std::string& server,
    std::uint16_t port,
    int addresses,
    int connections,
    const std::string& target)
    : m_server(server)
    , m_port(port)
    , m_addresses(addresses)
{
    for (int a = 0; a < addresses; ++a) {
        const std::string request =
            "GET " + withNumber(target, a) + " HTTP/1.1\r\nHost: lobby\r\n\r\n";
        std::string burst;
        while (burst.size() < kBurstBytes) {
            burst += request;
        }
        m_bursts.push_back(std::move(burst));
    }
    for (int k = 0; k < connections; ++k) {
        m_callers.push_back(
            {std::make_unique<PlainSocket>(callerAddress(k, addresses), m_server, m_port), 0});
    }
}

UnreadPipelines::~UnreadPipelines() = default;

std::size_t UnreadPipelines::openCount() const
{
    std::size_t open = 0;
    for (const Caller& caller : m_callers) {
        open += caller.socket->open() ? 1 : 0;
    }
    return open;
}

std::size_t UnreadPipelines::mostUnreadReplyBytes() const
{
    std::size_t most = 0;
    for (const Caller& caller : m_callers) {
        most = std::max(most, caller.socket->unreadBytes());
    }
    return most;
}

void UnreadPipelines::keepUp()
{
    for (std::size_t k = 0; k < m_callers.size(); ++k) {
        Caller& caller = m_callers[k];
        const int n = static_cast<int>(k);
        if (!caller.socket->stillOpen()) {
            caller.socket =
                std::make_unique<PlainSocket>(callerAddress(n, m_addresses), m_server, m_port);
            caller.sent = 0;
            ++m_reopened;
        }
        if (caller.socket->unacknowledgedBytes() >= kBurstBytes) {
            // The server has enough in hand; more would only fill this side's own buffers.
            continue;
        }
        // What the socket did not take goes next time from where it stopped, so that the server
        // only ever sees whole requests.
        const std::string& burst = m_bursts[static_cast<std::size_t>(n % m_addresses)];
        caller.sent += caller.socket->sendSome(std::string_view(burst).substr(caller.sent));
        if (caller.sent == burst.size()) {
            caller.sent = 0;
        }
    }
}

} // namespace corvandel::testing
