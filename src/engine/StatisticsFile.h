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
        MainFile, // the main file was sound and showed wins, or no sound copy could replace it
        Backup, // the copy in "Stats" replaced a main file that was damaged or showed no wins
        Defaults // neither file held a whole record
    };
    StatisticsRecord record;
    Source source = Source::Defaults;
};

// The read at start. A missing main file is created empty. A main file that is damaged (a field
// out of its range, see decodeStatisticsRecord) or shows no wins is replaced by a sound copy from
// "Stats" when there is one. When the copy is damaged too, the main file's sound fields serve (the
// copy's when only it shows wins), each damaged field at its default; without a whole record in
// either file the defaults apply (English, a game of 121, no marathon with length 1, no
// statistics). When both win totals read 0 the histories are cleared. Never fails.
StatisticsLoad readStatisticsFile(const std::filesystem::path& dataFolder);

} // namespace corvandel::engine
