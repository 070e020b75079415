// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LobbyServerProcess.h"

#include "support/Deadline.h"
#include "support/MemoryWatch.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace corvandel::testing {

// Runs the program as a child process and learns its port from what it prints; port() stays 0 when
// no announcement comes. The counters then read /proc, finding sockets by that port and processor
// time by the process id. terminate() asks the program to end, and the destructor kills it if it
// still runs.
LobbyServerProcess::LobbyServerProcess(const std::string& program,
    const std::string& passValue,
    std::function<void()> beforeExec,
    const std::vector<std::string>& addresses)
    : m_process(std::make_unique<QProcess>())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CORVANDEL_LOBBY_PASS_VALUE", QString::fromStdString(passValue));
    m_process->setProcessEnvironment(environment);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (beforeExec) {
        m_process->setChildProcessModifier(std::move(beforeExec));
    }
    QStringList arguments;
    for (const std::string& address : addresses) {
        arguments << "--listen" << QString::fromStdString(address);
    }
    m_process->start(QString::fromStdString(program), arguments << "0");
    // The program names its port, then the lobby host that players set.
    const QString announcement = "listening on port ";
    QString said;
    // Output can come in pieces, so it is gathered until the LobbyHost line is there and a newline
    // ends the text. A program that exits early stops the wait too.
    const bool started = waitUntil([&] {
        said += QString::fromUtf8(m_process->readAllStandardOutput());
        return (said.contains("LobbyHost=") && said.endsWith('\n'))
            || m_process->state() == QProcess::NotRunning;
    });
    m_said = said.toStdString();
    const qsizetype at = said.indexOf(announcement);
    if (started && at >= 0) {
        // "listening on port 40123" and a newline give 40123.
        const qsizetype from = at + announcement.size();
        m_port =
            static_cast<std::uint16_t>(said.mid(from, said.indexOf('\n', from) - from).toUInt());
    }
}

LobbyServerProcess::~LobbyServerProcess()
{
    // Covers a program that was never asked to end or outlasted terminate(); kill() sends SIGKILL,
    // which it cannot catch.
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

std::int64_t LobbyServerProcess::residentBytes() const
{
    // Qualified, because the bare name would find this member instead of the free function.
    return testing::residentBytes(m_process->processId());
}

SocketQueues LobbyServerProcess::socketQueues() const
{
    // Each line of the kernel's socket tables: number, local address:port and remote one in hex,
    // state, then the send and receive queues as "tx:rx" in hex.
    SocketQueues queued;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream lines(table);
        std::string line;
        // Skips the table's heading line.
        std::getline(lines, line);
        while (std::getline(lines, line)) {
            std::istringstream fields(line);
            std::string number;
            std::string local;
            std::string remote;
            std::string state;
            std::string queues;
            fields >> number >> local >> remote >> state >> queues;
            // A local field of 0100007F:1F90 has port 0x1F90, which is 8080. Only the local end is
            // compared, so the callers' ends of the same connections, which have the port as their
            // remote one, are not counted.
            const std::size_t colon = local.rfind(':');
            if (colon == std::string::npos
                || std::strtoul(local.c_str() + colon + 1, nullptr, 16) != m_port) {
                continue;
            }
            const std::size_t between = queues.find(':');
            queued.sendBytes += std::strtoll(queues.c_str(), nullptr, 16);
            if (between != std::string::npos) {
                queued.receiveBytes += std::strtoll(queues.c_str() + between + 1, nullptr, 16);
            }
        }
    }
    return queued;
}

std::chrono::microseconds LobbyServerProcess::processorTime() const
{
    // Fields 14 and 15 of the process's stat line, after the name in parentheses.
    std::ifstream stat("/proc/" + std::to_string(m_process->processId()) + "/stat");
    const std::string line(
        (std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The last parenthesis, since the name itself may hold spaces and parentheses.
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return std::chrono::microseconds(0);
    }
    // Skips the parenthesis and a space, so the first word read is field 3; the loop drops fields
    // 3 to 13.
    std::istringstream fields(line.substr(nameEnd + 2));
    std::string field;
    for (int i = 3; i <= 13; ++i) {
        fields >> field;
    }
    long long user = 0;
    long long system = 0;
    fields >> user >> system;
    const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
    // Multiplied before dividing, to keep parts of a second: 7 ticks at 100 a second give 70000.
    return std::chrono::microseconds((user + system) * 1000000 / ticksPerSecond);
}

bool LobbyServerProcess::terminate()
{
    m_process->terminate();
    return m_process->waitForFinished(5000);
}

} // namespace corvandel::testing
