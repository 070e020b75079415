// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LobbyServerProcess.h"

#include "support/Deadline.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace corvandel::testing {

LobbyServerProcess::LobbyServerProcess(
    const std::string& program, const std::string& passValue, std::function<void()> beforeExec)
    : m_process(std::make_unique<QProcess>())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CORVANDEL_LOBBY_PASS_VALUE", QString::fromStdString(passValue));
    m_process->setProcessEnvironment(environment);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (beforeExec) {
        m_process->setChildProcessModifier(std::move(beforeExec));
    }
    m_process->start(QString::fromStdString(program), {"--listen", "127.0.0.1", "0"});
    // The program names its port, then the lobby host that players set.
    const QString announcement = "listening on port ";
    QString said;
    const bool started = waitUntil([&] {
        said += QString::fromUtf8(m_process->readAllStandardOutput());
        return (said.contains("LobbyHost=") && said.endsWith('\n'))
            || m_process->state() == QProcess::NotRunning;
    });
    m_said = said.toStdString();
    const qsizetype at = said.indexOf(announcement);
    if (started && at >= 0) {
        const qsizetype from = at + announcement.size();
        m_port =
            static_cast<std::uint16_t>(said.mid(from, said.indexOf('\n', from) - from).toUInt());
    }
}

LobbyServerProcess::~LobbyServerProcess()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

bool LobbyServerProcess::terminate()
{
    m_process->terminate();
    return m_process->waitForFinished(5000);
}

} // namespace corvandel::testing
