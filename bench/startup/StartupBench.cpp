// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start as the player meets it: the real services, Qt windows and resources, in a
// data folder of its own. It prints the wall time from the creation of its process to the painted
// splash, then runs the start-up timers on a virtual clock to the start window and prints the
// resident memory there.
//
//     startup_bench DATA_FOLDER
//     splash-painted-after-launch-ms <milliseconds>
//     start-window-rss-kb <kilobytes>

#include "app/App.h"
#include "app/DesktopServices.h"
#include "forms/Clock.h"
#include "forms/qt/PaintTransfer.h"
#include "forms/qt/Presenter.h"
#include "support/MemoryWatch.h"

#include <QApplication>
#include <QWidget>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Since the kernel created this process, by the start time it keeps in clock ticks since boot.
long long millisecondsSinceLaunch()
{
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which ends with the last ')'; the start time is the
    // 22nd field of the line, the 20th after the name.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 20 && fields >> field; ++i) { }
    const long long startTicks = std::stoll(field);
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const long long nowMs = static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    return nowMs - startTicks * 1000 / sysconf(_SC_CLK_TCK);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace corvandel;
    if (argc != 2) {
        std::cerr << "usage: startup_bench DATA_FOLDER\n";
        return 2;
    }
    forms::qt::sendPaintedAreasInRequests();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    // The program's own services on a virtual clock: the timers run only when the bench says.
    app::PlatformServices services = app::desktopServices(argv[1], std::cerr);
    services.clock = std::make_unique<forms::VirtualClock>();

    app::App game(std::move(services));
    forms::qt::Presenter presenter(game.desktop());
    game.start();
    presenter.sync();
    QWidget* splash = presenter.widgetFor(game.form2());
    if (splash == nullptr) {
        std::cerr << "the splash did not show\n";
        return 1;
    }
    splash->repaint();
    std::cout << "splash-painted-after-launch-ms " << millisecondsSinceLaunch() << '\n';

    // The start window is complete at the set-up timer's tenth tick, 25 s after the launch.
    game.scheduler().advance(std::chrono::milliseconds(25000));
    presenter.sync();
    QWidget* start = presenter.widgetFor(game.form1());
    if (start == nullptr || !start->isVisible()) {
        std::cerr << "the start window did not show\n";
        return 1;
    }
    start->repaint();
    QCoreApplication::processEvents();
    std::cout << "start-window-rss-kb " << testing::residentBytes() / 1024 << '\n';

    game.quit();
    return 0;
}
