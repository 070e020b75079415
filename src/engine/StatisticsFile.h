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

// What a write did to each of the two files.
struct StatisticsWrite
{
    // The game is saved once the main file is written: the read at start never lets the copy
    // overrule it.
    common::Status main = common::success();
    // The spare copy in "Stats"; not tried when the main file failed.
    common::Status copy = common::success();

    bool ok() const { return main.ok() && copy.ok(); }
    explicit operator bool() const { return ok(); }
};

// Writes the record over the main file so that a crash or a full disk never leaves a torn file
// (a new file in the same folder, flushed to disk, then renamed over the old one), then copies it
// the same way into "Stats" (created when missing). Bytes of an older, longer file beyond the
// record are kept. The copy is made only once the main file is written; a failure leaves that
// file's earlier bytes in place.
[[nodiscard]] StatisticsWrite writeStatisticsFile(
    const std::filesystem::path& dataFolder, const StatisticsRecord& record);

struct StatisticsLoad
{
    enum class Source
    {
        MainFile, // the main file was the newer, its missing or damaged fields filled from the copy
        Backup, // the copy in "Stats" was the newer
        Defaults // neither file held a byte
    };
    StatisticsRecord record;
    Source source = Source::Defaults;
};

// The read at start. A missing main file is created empty; only regular files are read. A main
// file that is whole, holds every field in range and shows wins is the record, whatever the copy
// in "Stats" holds, and is never written over. Otherwise wins only grow, so of the main file and
// its copy the one with more wins in all is the newer (a win count that one lacks or holds out of
// range counted as the other's); with equal wins the main file, unless it holds no win count while
// the copy does, or neither shows wins and the copy is whole and sound. The record is the newer's,
// field by field: a field it lacks or holds out of range comes from the other where that holds it
// (a history entry only when both hold the same wins, as entries of another game would not match),
// else takes its default (English, a game of 121, no marathon with length 1, no statistics). When
// the record read is the whole, sound copy's and the main file does not hold it soundly, the main
// file is mended from the copy. When both win totals read 0 the histories are cleared. Never
// fails.
StatisticsLoad readStatisticsFile(const std::filesystem::path& dataFolder);

} // namespace corvandel::engine
