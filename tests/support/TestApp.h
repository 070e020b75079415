// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole App for tests: virtual clock, seeded chance, a fresh data folder, a fake screen, the
// built-in resources, and fakes that record sound, music, pages, downloads, the browser and the
// peer link. Nothing touches the real machine, network or sound card.

#include "app/App.h"
#include "platform/Machine.h"
#include "platform/Settings.h"
#include "support/FakeDownload.h"
#include "support/FakeMachine.h"
#include "support/FakePageText.h"
#include "support/FakePeerSocket.h"
#include "support/RecordingAudio.h"
#include "support/RecordingBrowser.h"
#include "support/TempFolder.h"
#include "support/TestRandom.h"
#include "support/TestResources.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvandel::testing {

// The start window is ready at the set-up timer's tenth tick, 25 s after the launch.
inline constexpr std::chrono::milliseconds kStartWindowReady {25000};

struct TestAppOptions
{
    platform::ScreenSize screen {1024, 768};
    std::uint64_t seed = 1;
    // Written to the data folder before the App reads its settings.
    std::optional<platform::Settings> settings {};
    // Puts real services in the place of fakes (a page fetch, the peer link's sockets); the
    // accessors of the fakes it replaced must not be used then.
    std::function<void(app::PlatformServices&)> replaceServices {};
    // Real TCP ends for the peer link (online games over loopback) instead of the fakes, with
    // the peer port written into the App's settings (0 keeps the port of `settings`).
    bool realPeerSockets = false;
    std::uint16_t peerPort = 0;
};

class TestApp
{
public:
    explicit TestApp(TestAppOptions options = {});
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;
    ~TestApp();

    app::App& app() { return *m_app; }
    app::App* operator->() { return m_app.get(); }

    FakeMachine& machine() { return *m_machine; }
    TestResources& resources() { return *m_resources; }
    RecordingAudio& audio() { return *m_audio; }
    TestRandom& random() { return *m_random; }
    FakePageText& pageText() { return *m_pageText; }
    FakeDownload& download() { return *m_download; }
    RecordingBrowser& browser() { return *m_browser; }
    // The fake link ends; only without real peer sockets.
    FakePeerSocket& clientSocket() { return *m_clientSocket; }
    FakePeerSocket& serverSocket() { return *m_serverSocket; }
    const std::filesystem::path& dataFolder() const { return m_folder.path(); }

    // Moves virtual time on, firing the timers due on the way.
    void advance(std::chrono::milliseconds duration);
    // The resource names of every sound played so far, oldest first ("" for bytes of no
    // resource).
    [[nodiscard]] std::vector<std::string> soundNamesPlayed() const;

private:
    TempFolder m_folder;
    // Owned by the App; kept here so tests reach the fakes by their own types.
    FakeMachine* m_machine = nullptr;
    TestResources* m_resources = nullptr;
    RecordingAudio* m_audio = nullptr;
    TestRandom* m_random = nullptr;
    FakePageText* m_pageText = nullptr;
    FakeDownload* m_download = nullptr;
    RecordingBrowser* m_browser = nullptr;
    FakePeerSocket* m_clientSocket = nullptr;
    FakePeerSocket* m_serverSocket = nullptr;
    std::unique_ptr<app::App> m_app;
};

} // namespace corvandel::testing
