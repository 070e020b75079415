// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <string>

namespace corvandel::app {

namespace {

// The game's own icon, drawn at each size a desktop asks for.
QIcon windowIcon(const platform::Resources& resources)
{
    QIcon icon;
    for (const int side : {16, 32, 48, 64}) {
        const auto bytes = resources.ReadResource("WINDOWICON" + std::to_string(side));
        if (bytes) {
            icon.addPixmap(QPixmap::fromImage(
                QImage::fromData(bytes->data(), static_cast<int>(bytes->size()))));
        }
    }
    return icon;
}

} // namespace

Program::Program(PlatformServices services)
    : m_game(std::move(services))
    , m_presenter(m_game.desktop())
{
    m_presenter.setWindowIcon(windowIcon(m_game.resources()));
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
