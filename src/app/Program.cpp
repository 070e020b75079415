// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include <QCoreApplication>

namespace corvandel::app {

Program::Program(PlatformServices services)
    : m_game(std::move(services))
    , m_presenter(m_game.desktop())
{
    // The services moved into the game: the scheduler tells which time it runs on.
    if (!m_game.scheduler().runsOnVirtualTime()) {
        m_driver = std::make_unique<forms::qt::SchedulerDriver>(m_game.scheduler());
    }
    // Leaves the event loop whatever the windows say: the game has unloaded them already. (A
    // quit() would first ask every Qt window to close, and ours refuse the window system.)
    m_game.setOnQuit([] { QCoreApplication::exit(0); });
}

Program::~Program()
{
    m_game.setOnQuit(nullptr);
}

int Program::run()
{
    m_game.start();
    if (m_game.quitRequested()) {
        return 0;
    }
    return QCoreApplication::exec();
}

} // namespace corvandel::app
