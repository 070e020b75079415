// SPDX-License-Identifier: GPL-3.0-or-later
// The skin changes as the player meets them: the real program on its real services, Qt windows
// and real time, in a data folder of its own. A scripted player takes it through the start-up to
// the game window, leaves it alone for a few seconds as a player looks at it, then changes the
// skin from the options menu again and again. Each change is timed from the click on the
// skin-style entry to the windows painted on the screen: the first after the start, then the
// median and the slowest of the later ones; after the last change, the program's resident memory.
// The click on PLAY that first shows the game window is timed the same way.
// Under valgrind's callgrind (--collect-atstart=no) only the changes are counted, each dumped as
// a part of its own named "skin change N".
//
//     skin_change_bench CHANGES DATA_FOLDER
//     change-ms <milliseconds> cpu-ms <ms> page-faults <count>   (a line a change, in order:
//                                  the wall time, the main thread's processor time and the
//                                  page faults it took; a wall time well above the processor
//                                  time is time the machine gave to others)
//     play-ms <milliseconds>        (the click on PLAY to the game window painted)
//     first-change-ms <milliseconds>
//     median-later-change-ms <milliseconds>
//     slowest-later-change-ms <milliseconds>
//     rss-after-changes-kb <kilobytes>

#include "ProgramPlayer.h"
#include "app/DesktopServices.h"
#include "app/Program.h"
#include "engine/EngineState.h"
#include "forms/qt/PaintTransfer.h"
#include "support/MemoryWatch.h"
#include "windows/Form1.h"
#include "windows/Form3.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <valgrind/callgrind.h>
#include <vector>

namespace {

using namespace corvandel;

bool atTheGameWindow(app::App& game)
{
    return game.form1().options.LblMainOps.receivesInput() && game.engine().NoGameRunning;
}

// Every shown window repainted now and its pixels handed to the window system.
void paintNow(app::Program& program)
{
    program.presenter().sync();
    for (const forms::Window* window : program.game().desktop().windows()) {
        if (QWidget* widget = program.presenter().widgetFor(*window)) {
            widget->repaint();
        }
    }
}

// The median of the changes after the first; 0 when there are none.
double medianLater(std::vector<double> took)
{
    if (took.size() < 2) {
        return 0.0;
    }
    std::vector<double> later(took.begin() + 1, took.end());
    std::sort(later.begin(), later.end());
    const std::size_t middle = later.size() / 2;
    return later.size() % 2 == 1 ? later[middle] : (later[middle - 1] + later[middle]) / 2;
}

struct ThreadUse
{
    double cpuMs = 0;
    long pageFaults = 0;
};

ThreadUse threadUse()
{
    rusage use {};
    getrusage(RUSAGE_THREAD, &use);
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return {ms(use.ru_utime) + ms(use.ru_stime), use.ru_minflt + use.ru_majflt};
}

} // namespace

int main(int argc, char** argv)
{
    forms::qt::sendPaintedAreasInRequests();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 3 || std::stoi(argv[1]) < 1) {
        std::cerr << "usage: skin_change_bench CHANGES DATA_FOLDER\n";
        return 2;
    }
    const int changes = std::stoi(argv[1]);
    app::Program program(app::desktopServices(std::filesystem::path(argv[2]), std::cerr));
    app::App& game = program.game();
    windows::Form1Options& options = game.form1().options;
    testing::ProgramPlayer player(program);
    const testing::PlayerStep openMenu = player.click(options.LblMainOps);
    const testing::PlayerStep changeSkin = player.click(options.LblSetColor);

    double playMs = 0;
    std::vector<double> took;
    std::vector<ThreadUse> used;
    QTimer pace;
    // Reaching the game window, then a pause as a player takes, then the changes one by one.
    QObject::connect(&pace, &QTimer::timeout, [&] {
        if (!atTheGameWindow(game)) {
            const testing::PlayerStep agree = player.click(game.form1().start.Option1Agree);
            const testing::PlayerStep play = player.click(game.form1().start.LblLtsPlay);
            if (play.ready()) {
                paintNow(program);
                QElapsedTimer clock;
                clock.start();
                play.act();
                paintNow(program);
                playMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            } else if (agree.ready()) {
                agree.act();
            }
            return;
        }
        if (pace.interval() < 1000) {
            pace.setInterval(std::chrono::seconds(5));
            return;
        }
        pace.setInterval(std::chrono::milliseconds(1500));
        if (!openMenu.ready()) {
            return;
        }
        openMenu.act();
        paintNow(program);
        if (!changeSkin.ready()) {
            std::cerr << "skin_change_bench: the skin-style entry takes no click\n";
            QCoreApplication::exit(1);
            return;
        }
        QElapsedTimer clock;
        CALLGRIND_TOGGLE_COLLECT;
        const ThreadUse before = threadUse();
        clock.start();
        changeSkin.act();
        paintNow(program);
        took.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        const ThreadUse after = threadUse();
        used.push_back({after.cpuMs - before.cpuMs, after.pageFaults - before.pageFaults});
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(("skin change " + std::to_string(took.size())).c_str());
        if (static_cast<int>(took.size()) < changes) {
            return;
        }
        pace.stop();
        // Memory settles once the event loop has run the work the last change queued.
        QTimer::singleShot(std::chrono::seconds(2), [&] {
            for (std::size_t change = 0; change < took.size(); ++change) {
                std::printf("change-ms %.1f cpu-ms %.1f page-faults %ld\n",
                    took[change],
                    used[change].cpuMs,
                    used[change].pageFaults);
            }
            std::printf("play-ms %.1f\n", playMs);
            std::printf("first-change-ms %.1f\n", took.front());
            std::printf("median-later-change-ms %.1f\n", medianLater(took));
            std::printf("slowest-later-change-ms %.1f\n",
                took.size() > 1 ? *std::max_element(took.begin() + 1, took.end()) : 0.0);
            std::printf("rss-after-changes-kb %lld\n",
                static_cast<long long>(testing::residentBytes() / 1024));
            std::fflush(stdout);
            game.quit();
        });
    });
    pace.start(100);
    return program.run();
}
