// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The download of a newer version into the updates folder of the data folder: started, stopped
// and restarted by the updater's button, shown on the download panel with its progress, size,
// speed and elapsed time, and logged in French in the window's hidden log. The file is saved
// under a fixed name; nothing downloaded is ever run.

#include "platform/Download.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvandel::windows {
class frmUpdate;
} // namespace corvandel::windows

namespace corvandel::updater {

class UpdaterServices;
struct UpdaterOpening;
struct UpdaterRun;

class UpdateDownload
{
public:
    struct Context
    {
        windows::frmUpdate& form;
        UpdaterRun& run;
        UpdaterOpening& opening;
        platform::Download& download;
        UpdaterServices& services;
        const std::string& WebSiteHost;
        std::filesystem::path dataFolder;
    };

    explicit UpdateDownload(Context context);
    UpdateDownload(const UpdateDownload&) = delete;
    UpdateDownload& operator=(const UpdateDownload&) = delete;
    ~UpdateDownload();

    // The folder the update is saved in: "Updates" (French "MiseaJour") in the data folder.
    [[nodiscard]] static std::filesystem::path updatesFolder(
        const std::filesystem::path& dataFolder, bool LanguageIsFrench);

    // The button's "Download", "Stop" and "Restart".
    void startDownload();
    void stopDownload();
    void restartDownload();
    // The window closes: a running transfer is cancelled, and nothing a transfer of this
    // opening reports shows any more.
    void closeTransfers();

    // Appends a line to the hidden log.
    void InfoAdd(std::string_view text);

private:
    void StartCopy();
    void onStateChange(platform::DownloadState state);
    void onProgress(const platform::DownloadProgress& progress);
    void onComplete();
    void onInterrupted();
    void onError(const platform::TransferFailure& failure);
    // At a transfer's end the status bar's time is the transfer's own, not the last tick's.
    void showElapsedAtTheEnd();
    void TimerCNT_Timer();
    // Cancels whatever still runs; also after a completion or an error.
    void cmdStop_Click();
    void setStatusLine(bool first, std::string text);
    [[nodiscard]] bool french() const;

    Context m_context;
    // The time since the transfer started, as its last progress report gave it.
    std::optional<std::chrono::milliseconds> m_elapsedAtLastProgress;
};

} // namespace corvandel::updater
