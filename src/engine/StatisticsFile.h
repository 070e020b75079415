// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics file "QVXcribstats.bin" in the data folder and its copy in the subfolder "Stats":
// written at the end of each won game, read at start with the restore from the copy.

#include "common/Result.h"
#include "engine/StatisticsRecord.h"

#include <filesystem>
#include <string_view>

namespace corvandel::engine {

inline constexpr std::string_view kStatisticsFileName = "QVXcribstats.bin";
inline constexpr std::string_view kStatisticsBackupFolder = "Stats";

// Writes the record over the main file so that a crash or a full disk never leaves a torn file
// (a new file in the same folder, flushed to disk, then renamed over the old one), then copies it
// the same way into "Stats" (created when missing). Bytes of an older, longer file beyond the
// record are kept. The copy is made only once the main file is written; any failure is returned
// and leaves the earlier file in place.
[[nodiscard]] common::Status writeStatisticsFile(
    const std::filesystem::path& dataFolder, const StatisticsRecord& record);

struct StatisticsLoad
{
    enum class Source
    {
        MainFile, // the main file served, whole or cut short, its damaged fields at their defaults
        Backup, // the copy in "Stats" served for a main file that showed no wins or was cut short
        Defaults // the main file was empty or unreadable and no copy served
    };
    StatisticsRecord record;
    Source source = Source::Defaults;
};

// The read at start. A missing main file is created empty. A whole main file that shows wins
// serves, its fields out of range at their defaults. One that shows no wins or is cut short is
// replaced by a whole, sound copy from "Stats" unless only the main file keeps wins. When no sound
// copy serves, the fields of the one that keeps the wins serve (the main file's when both or
// neither do): a field beyond the end of a cut file reads as 0, a damaged field takes its default
// (English, a game of 121, no marathon with length 1, no statistics). When both win totals read 0
// the histories are cleared. Never fails.
StatisticsLoad readStatisticsFile(const std::filesystem::path& dataFolder);

} // namespace corvandel::engine
