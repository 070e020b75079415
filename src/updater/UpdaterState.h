// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The updater's values under their given names: what a check and a download leave for the rest
// of the run, and what one opening of the window keeps.

#include "platform/Download.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace corvandel::updater {

// The words of `UpdaterState`.
inline constexpr const char* kYesInternet = "YesInternet";
inline constexpr const char* kNoInternet = "noInternet";
inline constexpr const char* kGotNewVersion = "gotNewVersion";
inline constexpr const char* kGotNewVersionYesInternet = "gotNewVersionYesInternet";

// The Tag of `LabelEtat2` after an interrupted transfer: a click then opens the site.
inline constexpr const char* kInterruptedTag = "Interrupted";

// `SiteVersion` until a check reads a version.
inline constexpr const char* kNoSiteVersion = "Version # on Site";

// Outlives the window: reopening the updater in the same run remembers the last check and a
// completed download.
struct UpdaterRun
{
    bool frmUpdateLoaded = false;
    // The version last read from the version page.
    std::string SiteVersion = kNoSiteVersion;
    // "", or one of the words above; "gotNewVersion" after a completed download, for the rest of
    // the run.
    std::string UpdaterState;
    // Counts the openings, so that an answer meant for an earlier one changes nothing.
    std::uint64_t openings = 0;
};

// Renewed by each opening of the window.
struct UpdaterOpening
{
    // 6 just opened; 0, 1, 2 while the countdown runs; 3 once a newer version may be downloaded;
    // 0 or 1 after a check without update; 5 after a completed download.
    int UpdaterStep = 6;
    // The own version, and the version read in this opening.
    std::string LblVerNow;
    std::string LblVerWhat;
    // A check of this opening has read a version.
    bool gotVerNum = false;

    // The transfer: where from and where to, and what the window shows of it. Seconds and
    // kilobytes are wide enough for any transfer.
    std::string Soorce;
    std::filesystem::path Destination;
    std::int32_t ElapsedSeconds = 0;
    std::optional<platform::DownloadState> LastTransferState;
    std::int64_t DownloadSizeKB = 0;
    std::string lblTime;
    // A transfer of this opening runs, or ended and may still report.
    bool transferOpen = false;
    // The log of the transfers, never shown.
    std::string Infos;
};

} // namespace corvandel::updater
