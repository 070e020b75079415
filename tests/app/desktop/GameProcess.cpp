// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameProcess.h"

#include "VirtualScreen.h"
#include "support/Deadline.h"

#include <QProcess>

#include <filesystem>

namespace corvandel::testing {

// Trouble with saving the settings or starting the program is kept in m_problem, so look at
// problem() before relying on the program.
GameProcess::GameProcess(const VirtualScreen& screen, const platform::Settings& settings)
    : m_process(std::make_unique<QProcess>())
{
    // XDG_DATA_HOME below names the folder above this one. The settings must be written before the
    // program starts.
    const std::filesystem::path dataFolder = m_home.path() / "corvandel-cribbage";
    std::filesystem::create_directories(dataFolder);
    if (const common::Status saved = platform::saveSettings(dataFolder, settings); !saved) {
        m_problem = "the settings could not be written: " + saved.error();
        return;
    }
    QProcessEnvironment environment = screen.environment();
    environment.insert("XDG_DATA_HOME", QString::fromStdString(m_home.path().string()));
    // Shows the program on the X screen whatever platform the environment names; the dummy driver
    // needs no sound device.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    m_process->setProcessEnvironment(environment);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->start(CORVANDEL_PROGRAM, {});
    if (!m_process->waitForStarted(10000)) {
        m_problem = "the program did not start: " + m_process->errorString().toStdString();
    }
}

GameProcess::~GameProcess()
{
    kill();
}

bool GameProcess::running() const
{
    return m_process->state() != QProcess::NotRunning;
}

bool GameProcess::endsWithinCleanly(std::chrono::milliseconds deadline)
{
    // On a timeout the program is left running. The exit status counts only once it has ended, and
    // a crash is not a clean end.
    if (!waitUntil([&] { return !running(); }, deadline)) {
        return false;
    }
    return m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
}

void GameProcess::kill()
{
    // Does nothing once the program has ended, so the destructor may follow an earlier call.
    if (running()) {
        m_process->kill();
        m_process->waitForFinished(10000);
    }
}

} // namespace corvandel::testing
