// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own services and Qt windows, offscreen: it starts, shows its first window as a
// real Qt window, and quits cleanly.

#include "app/App.h"
#include "app/DesktopServices.h"
#include "forms/qt/Presenter.h"
#include "forms/qt/SchedulerDriver.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <sstream>

namespace corvandel::app {
namespace {

TEST(ProgramTest, StartsWithRealServicesShowsItsFirstWindowAndQuits)
{
    testing::TempFolder folder;
    std::ostringstream diagnostics;

    App game(desktopServices(folder.path(), diagnostics));
    forms::qt::SchedulerDriver driver(game.scheduler());
    forms::qt::Presenter presenter(game.desktop());
    bool quit = false;
    game.setOnQuit([&] { quit = true; });
    game.start();
    presenter.sync();
    QCoreApplication::processEvents();

    const QWidget* shown = presenter.widgetFor(game.form2());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());

    game.quit();
    presenter.sync();
    EXPECT_TRUE(quit);
    EXPECT_EQ(presenter.widgetFor(game.form2()), nullptr);
    EXPECT_EQ(diagnostics.str(), "");
}

} // namespace
} // namespace corvandel::app
