// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the real platform services, the App, and the Qt windows that show it.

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

#include <QApplication>

#include <iostream>
#include <memory>

int main(int argc, char** argv)
{
    using namespace corvandel;
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    app::PlatformServices services;
    services.clock = std::make_unique<forms::qt::SteadyClock>();
    services.machine = std::make_unique<platform::DesktopMachine>(
        platform::DesktopMachine::defaultDataFolder(), std::cerr);
    services.resources = std::make_unique<platform::BuiltInResources>();
    services.audio = std::make_unique<platform::SdlAudio>();
    services.random = std::make_unique<platform::GeneratorRandom>();
    services.pageText = std::make_unique<platform::HttpPageText>();
    services.download = std::make_unique<platform::HttpDownload>();
    services.browser = std::make_unique<platform::DesktopBrowser>();
    services.clientSocket = std::make_unique<platform::TcpPeerSocket>();
    services.serverSocket = std::make_unique<platform::TcpPeerSocket>();

    app::App game(std::move(services));
    forms::qt::SchedulerDriver driver(game.scheduler());
    forms::qt::Presenter presenter(game.desktop());
    game.setOnQuit([] { QCoreApplication::quit(); });
    game.start();
    if (game.quitRequested()) {
        return 0;
    }
    return QApplication::exec();
}
