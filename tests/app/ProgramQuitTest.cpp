// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a player ends it: in a process of its own, with the real services, real time
// and the Qt event loop, the player agrees to the terms, presses PLAY and clicks the game
// window's close box; the countdown runs out, the event loop ends and the process exits.

#include "app/App.h"
#include "app/DesktopServices.h"
#include "forms/Input.h"
#include "forms/qt/Presenter.h"
#include "forms/qt/SchedulerDriver.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

namespace corvandel::app {
namespace {

using namespace std::chrono_literals;

// Longer than the start-up (about 16 s) and the countdown (6 s) together.
constexpr auto kWatchdog = 90s;
constexpr int kWatchdogExit = 3;

// What main() does, with a player who quits through the close box. Exits with the event loop's
// result once everything is gone, as main returns it.
[[noreturn]] void playUntilTheCloseBoxEndsTheProgram()
{
    int result = 1;
    {
        testing::TempFolder folder;
        std::ostringstream diagnostics;
        App game(desktopServices(folder.path(), diagnostics));
        forms::qt::SchedulerDriver driver(game.scheduler());
        forms::qt::Presenter presenter(game.desktop());
        game.setOnQuit([] { QCoreApplication::exit(0); });

        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { std::_Exit(kWatchdogExit); });
        watchdog.start(kWatchdog);

        // The player clicks each control once the windows let it take the click.
        int step = 0;
        QTimer player;
        QObject::connect(&player, &QTimer::timeout, [&] {
            windows::Form1& form1 = game.form1();
            if (step == 0 && forms::click(form1.start.Option1Agree)) {
                step = 1;
            } else if (step == 1 && forms::click(form1.start.LblLtsPlay)) {
                step = 2;
            } else if (step == 2 && forms::click(form1.layout.ImgCloseWndw2)) {
                step = 3;
            }
        });
        player.start(200ms);

        game.start();
        result = QApplication::exec();
        if (step != 3 || !game.quitRequested() || game.form1().loaded()) {
            result = 2;
        }
    }
    std::exit(result);
}

TEST(ProgramQuitTest, CloseBoxCountdownEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(playUntilTheCloseBoxEndsTheProgram(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace corvandel::app
