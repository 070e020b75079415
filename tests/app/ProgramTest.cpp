// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own services and Qt windows, offscreen: it starts, shows its first window as a
// real Qt window, and quits cleanly.

#include "app/App.h"
#include "forms/qt/Presenter.h"
#include "forms/qt/SchedulerDriver.h"
#include "forms/qt/SteadyClock.h"
#include "platform/BuiltInResources.h"
#include "platform/DesktopBrowser.h"
#include "platform/DesktopMachine.h"
#include "platform/GeneratorRandom.h"
#include "platform/HttpDownload.h"
#include "platform/HttpPageText.h"
#include "platform/SdlAudio.h"
#include "platform/TcpPeerSocket.h"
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
    PlatformServices services;
    services.clock = std::make_unique<forms::qt::SteadyClock>();
    services.machine = std::make_unique<platform::DesktopMachine>(folder.path(), diagnostics);
    services.resources = std::make_unique<platform::BuiltInResources>();
    services.audio = std::make_unique<platform::SdlAudio>();
    services.random = std::make_unique<platform::GeneratorRandom>();
    services.pageText = std::make_unique<platform::HttpPageText>();
    services.download = std::make_unique<platform::HttpDownload>();
    services.browser = std::make_unique<platform::DesktopBrowser>();
    services.clientSocket = std::make_unique<platform::TcpPeerSocket>();
    services.serverSocket = std::make_unique<platform::TcpPeerSocket>();

    App game(std::move(services));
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
