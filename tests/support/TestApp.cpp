// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestApp.h"

#include "forms/Clock.h"
#include "platform/Settings.h"
#include "platform/TcpPeerSocket.h"

#include <gtest/gtest.h>

namespace corvandel::testing {

namespace {

// Makes a fake, hands its ownership to the services and keeps a plain pointer for the test.
template <typename Fake, typename Service, typename... Args>
Fake* install(std::unique_ptr<Service>& slot, Args&&... args)
{
    auto fake = std::make_unique<Fake>(std::forward<Args>(args)...);
    // Taken before the move, which empties `fake` but leaves the object where it is. The pointer
    // stays good as long as the slot's owner keeps the object.
    Fake* const kept = fake.get();
    slot = std::move(fake);
    return kept;
}

// The fake is gone when the test put a service of its own in its slot.
template <typename Fake, typename Service>
void forgetReplaced(const std::unique_ptr<Service>& slot, Fake*& kept)
{
    if (slot.get() != kept) {
        kept = nullptr;
    }
}

} // namespace

// Fills every service first and creates the App last, since the App takes the services over and
// the test can reach them afterwards only through the kept pointers.
TestApp::TestApp(TestAppOptions options)
{
    app::PlatformServices services;
    services.clock = std::make_unique<forms::VirtualClock>();
    m_machine = install<FakeMachine>(services.machine, m_folder.path(), options.screen);
    m_resources = install<TestResources>(services.resources);
    m_audio = install<RecordingAudio>(services.audio);
    m_random = install<TestRandom>(services.random, options.seed);
    m_pageText = install<FakePageText>(services.pageText);
    m_download = install<FakeDownload>(services.download);
    m_browser = install<RecordingBrowser>(services.browser);
    if (options.realPeerSockets) {
        services.clientSocket = std::make_unique<platform::TcpPeerSocket>();
        services.serverSocket = std::make_unique<platform::TcpPeerSocket>();
    } else {
        m_clientSocket = install<FakePeerSocket>(services.clientSocket);
        m_serverSocket = install<FakePeerSocket>(services.serverSocket);
    }
    // The settings are saved and then loaded from the data folder, so they pass through the real
    // file format. A peerPort other than 0 wins over the port in `settings`; with neither given,
    // no file is written.
    if (options.settings || options.peerPort != 0) {
        platform::Settings settings = options.settings.value_or(platform::Settings {});
        if (options.peerPort != 0) {
            settings.PeerPort = options.peerPort;
        }
        if (const common::Status saved = platform::saveSettings(m_folder.path(), settings);
            !saved) {
            ADD_FAILURE() << saved.error();
        }
    }
    services.settings = platform::loadSettings(m_folder.path());
    // Runs after all the slots are filled, so the test's function sees and may change the complete
    // set. Replacing a service destroys its fake, so the pointers to the page text and both
    // sockets are then compared with their slots and cleared if stale.
    if (options.replaceServices) {
        options.replaceServices(services);
        forgetReplaced(services.pageText, m_pageText);
        forgetReplaced(services.clientSocket, m_clientSocket);
        forgetReplaced(services.serverSocket, m_serverSocket);
    }
    m_app = std::make_unique<app::App>(std::move(services));
}

// Members go in reverse order of declaration, so the App ends while its data folder still exists.
TestApp::~TestApp() = default;

void TestApp::advance(std::chrono::milliseconds duration)
{
    m_app->scheduler().advance(duration);
}

std::vector<std::string> TestApp::soundNamesPlayed() const
{
    std::vector<std::string> names;
    // Matches the recorded bytes back to resource names, as the audio fake is given only bytes.
    for (const auto& bytes : m_audio->soundsPlayed()) {
        names.push_back(m_resources->nameOf(bytes));
    }
    return names;
}

} // namespace corvandel::testing
