// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own services and Qt windows, offscreen: it starts, shows its first window as a
// real Qt window, and quits cleanly. Every way out of the game ends the program's process with
// status 0 and frees the single-instance lock.

#include "app/App.h"
#include "app/DesktopServices.h"
#include "forms/qt/Presenter.h"
#include "forms/qt/SchedulerDriver.h"
#include "platform/DesktopMachine.h"
#include "platform/Settings.h"
#include "support/Deadline.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

namespace corvandel::app {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLockFileName = "corvandel-cribbage.lock";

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

TEST(ProgramTest, FirstStartMakesTheDataFolderBeforeWritingTheDefaultSettings)
{
    testing::TempFolder folder;
    const std::filesystem::path dataFolder = folder.path() / "not-yet-made";
    std::ostringstream diagnostics;

    ::testing::internal::CaptureStderr();
    {
        const PlatformServices services = desktopServices(dataFolder, diagnostics);
    }
    const std::string logged = ::testing::internal::GetCapturedStderr();

    EXPECT_TRUE(std::filesystem::is_regular_file(dataFolder / platform::kSettingsFileName));
    EXPECT_EQ(logged, "");
    EXPECT_EQ(diagnostics.str(), "");
}

struct WayOutRow
{
    const char* name;
    const char* wayOut;
};

constexpr WayOutRow kWaysOut[] = {
    {"DisagreeWithTheTerms", "disagree"},
    {"StartWindowCloseBox", "start-close-box"},
    {"StartWindowClosedByTheWindowSystem", "start-window-closed"},
    {"PlayButtonWindowClosedByTheWindowSystem", "play-window-closed"},
    {"GameWindowCloseBox", "game-close-box"},
    {"GameWindowClosedByTheWindowSystem", "game-window-closed"},
};

class WayOutTest : public ::testing::TestWithParam<WayOutRow>
{ };

TEST_P(WayOutTest, EndsTheProcessWithStatusZeroAndFreesTheLock)
{
    testing::TempFolder folder;
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(CORVANDEL_SCRIPTED_PROGRAM,
        {GetParam().wayOut, QString::fromStdString(folder.path().string())});
    ASSERT_TRUE(program.waitForStarted());

    // The start-up runs on a fast virtual clock: the player acts within seconds.
    ASSERT_TRUE(testing::waitUntil([&] { return program.canReadLine(); }, 60s))
        << "the player never took the way out";
    EXPECT_EQ(program.readLine().trimmed(), "way out taken");
    // Ten times the second a player waits at most, on a loaded machine.
    const bool ended =
        testing::waitUntil([&] { return program.state() == QProcess::NotRunning; }, 10s);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }

    ASSERT_TRUE(ended) << "the program went on running";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kLockFileName));
    std::ostringstream diagnostics;
    platform::DesktopMachine next(folder.path(), diagnostics);
    EXPECT_TRUE(next.acquireSingleInstance());
}

INSTANTIATE_TEST_SUITE_P(WaysOut,
    WayOutTest,
    ::testing::ValuesIn(kWaysOut),
    [](const ::testing::TestParamInfo<WayOutRow>& info) { return info.param.name; });

// A second copy quits after its splash by itself, on the real clock, and leaves the first copy's
// lock alone.
TEST(ProgramTest, SecondCopyEndsWithStatusZeroAndLeavesTheFirstCopysLock)
{
    testing::TempFolder home;
    const std::filesystem::path folder = home.path() / "corvandel-cribbage";
    std::ostringstream diagnostics;
    platform::DesktopMachine first(folder, diagnostics);
    ASSERT_TRUE(first.acquireSingleInstance());

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", QString::fromStdString(home.path().string()));
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(CORVANDEL_PROGRAM, {});
    ASSERT_TRUE(second.waitForStarted());

    // Its main window loads at 10 s and the first set-up tick quits it 1.5 s later.
    const bool ended =
        testing::waitUntil([&] { return second.state() == QProcess::NotRunning; }, 30s);
    if (!ended) {
        second.kill();
        second.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the second copy went on running";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / kLockFileName));
}

} // namespace
} // namespace corvandel::app
