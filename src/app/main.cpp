// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the real platform services, the App, and the Qt windows that show it.

#include "app/App.h"
#include "app/DesktopServices.h"
#include "forms/qt/Presenter.h"
#include "forms/qt/SchedulerDriver.h"
#include "platform/DesktopMachine.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace corvandel;
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    app::App game(app::desktopServices(platform::DesktopMachine::defaultDataFolder(), std::cerr));

    forms::qt::SchedulerDriver driver(game.scheduler());
    forms::qt::Presenter presenter(game.desktop());
    // The game has unloaded its windows by then: leave the event loop without asking them again
    // (quit() would ask each Qt window to close, and they leave closing to the game).
    game.setOnQuit([] { QCoreApplication::exit(0); });
    game.start();
    if (game.quitRequested()) {
        return 0;
    }
    return QApplication::exec();
}
