// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the real platform services, the App, and the Qt windows that show it.

#include "app/DesktopServices.h"
#include "app/Program.h"
#include "forms/qt/PaintTransfer.h"
#include "platform/DesktopMachine.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace corvandel;
    forms::qt::sendPaintedAreasInRequests();
    QApplication application(argc, argv);
    // Only the game ends the program, whatever the window system does with its windows.
    QApplication::setQuitOnLastWindowClosed(false);
    app::Program program(
        app::desktopServices(platform::DesktopMachine::defaultDataFolder(), std::cerr));
    return program.run();
}
