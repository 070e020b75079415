// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopServices.h"

#include "forms/qt/SteadyClock.h"
#include "platform/BuiltInResources.h"
#include "platform/DesktopBrowser.h"
#include "platform/DesktopMachine.h"
#include "platform/GeneratorRandom.h"
#include "platform/HttpDownload.h"
#include "platform/HttpPageText.h"
#include "platform/ProcessMemory.h"
#include "platform/SdlAudio.h"
#include "platform/Settings.h"
#include "platform/TcpPeerSocket.h"

#include <memory>
#include <string>

namespace corvandel::app {

PlatformServices desktopServices(
    std::optional<std::filesystem::path> dataFolder, std::ostream& diagnostics)
{
    platform::keepPictureMemoryForReuse();
    auto machine = std::make_unique<platform::DesktopMachine>(std::move(dataFolder), diagnostics);
    PlatformServices services;
    // Read once, after the machine has made the data folder; without a usable one there are no
    // settings. A second copy on one machine keeps its page fetches and its link to an address
    // of its own.
    if (machine->dataFolderProblem().kind == platform::DataFolderProblem::Kind::None) {
        services.settings = platform::loadSettings(machine->dataFolder());
    }
    const std::string local = services.settings.LocalAddress;
    services.clock = std::make_unique<forms::qt::SteadyClock>();
    services.machine = std::move(machine);
    services.resources = std::make_unique<platform::BuiltInResources>();
    services.audio = std::make_unique<platform::SdlAudio>();
    services.random = std::make_unique<platform::GeneratorRandom>();
    services.pageText =
        std::make_unique<platform::HttpPageText>(platform::PageFetchLimits {}, local);
    services.download = std::make_unique<platform::HttpDownload>();
    services.browser = std::make_unique<platform::DesktopBrowser>();
    services.clientSocket = std::make_unique<platform::TcpPeerSocket>(local);
    services.serverSocket = std::make_unique<platform::TcpPeerSocket>(local);
    return services;
}

} // namespace corvandel::app
