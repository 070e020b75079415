// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby server program run as a process of its own on a free loopback port, as a player
// would start it; stopped with SIGTERM when the test ends.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QProcess;

namespace corvandel::testing {

struct SocketQueues
{
    // Replies not taken yet by the callers.
    std::int64_t sendBytes = 0;
    // Requests not read yet by the program.
    std::int64_t receiveBytes = 0;
};

class LobbyServerProcess
{
public:
    // Starts `program` listening on `addresses` (127.0.0.1 unless given) and waits (up to 10 s)
    // until it says its port. `beforeExec` runs in the child before the program starts (to pin
    // it to a core).
    LobbyServerProcess(const std::string& program,
        const std::string& passValue,
        std::function<void()> beforeExec = nullptr,
        const std::vector<std::string>& addresses = {"127.0.0.1"});
    LobbyServerProcess(const LobbyServerProcess&) = delete;
    LobbyServerProcess& operator=(const LobbyServerProcess&) = delete;
    ~LobbyServerProcess();

    // 0 when the program did not start.
    [[nodiscard]] std::uint16_t port() const { return m_port; }
    // What the program wrote on starting.
    [[nodiscard]] const std::string& said() const { return m_said; }
    // The program's resident memory, in bytes; 0 when it no longer runs.
    [[nodiscard]] std::int64_t residentBytes() const;
    // The bytes waiting in the kernel's queues of the program's connections on its port.
    [[nodiscard]] SocketQueues socketQueues() const;
    // The processor time the program has used so far, user and system.
    [[nodiscard]] std::chrono::microseconds processorTime() const;
    // Sends SIGTERM; true when the program ended within 5 s.
    bool terminate();

private:
    std::unique_ptr<QProcess> m_process;
    std::uint16_t m_port = 0;
    std::string m_said;
};

} // namespace corvandel::testing
