// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StatisticsFile.h"

#include "common/ReplaceFile.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace corvandel::engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Far beyond any record: a file this long is garbage, and reading more would only cost memory.
constexpr std::size_t kReadLimit = 1 << 20;

std::filesystem::path mainPath(const std::filesystem::path& folder)
{
    return folder / kStatisticsFileName;
}

std::filesystem::path backupFolder(const std::filesystem::path& folder)
{
    return folder / kStatisticsBackupFolder;
}

std::optional<Bytes> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Sized by the file: the record is 75 bytes, and a whole limit's worth each time costs.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    Bytes bytes(error ? kReadLimit : std::min<std::uintmax_t>(size, kReadLimit));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

void createEmptyWhenMissing(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) {
        const std::ofstream created(path, std::ios::binary);
    }
}

StatisticsRecord withoutHistoriesWhenNoWins(StatisticsRecord record)
{
    Statistics& s = record.statistics;
    if (s.ComputerGamesWon == 0 && s.PlayerGamesWon == 0) {
        s.PlayerScoreHistory = {};
        s.ComputerScoreHistory = {};
        s.PlayerBestCountHistory = {};
        s.ComputerBestCountHistory = {};
    }
    return record;
}

bool showsWins(const StatisticsRecord& record)
{
    return record.statistics.ComputerGamesWon != 0 || record.statistics.PlayerGamesWon != 0;
}

} // namespace

common::Status writeStatisticsFile(
    const std::filesystem::path& dataFolder, const StatisticsRecord& record)
{
    const StatisticsBytes encoded = encodeStatisticsRecord(record);
    Bytes contents(encoded.begin(), encoded.end());
    // An older, longer file keeps its bytes beyond the record.
    if (const auto old = readFile(mainPath(dataFolder)); old && old->size() > contents.size()) {
        contents.insert(contents.end(), old->begin() + kStatisticsRecordSize, old->end());
    }

    if (auto written = common::replaceFile(mainPath(dataFolder), contents); !written) {
        return written;
    }

    const std::filesystem::path copyFolder = backupFolder(dataFolder);
    std::error_code error;
    if (!std::filesystem::is_directory(copyFolder, error)) {
        std::filesystem::create_directory(copyFolder, error);
        if (error) {
            return common::failure(copyFolder.string() + ": " + error.message());
        }
    }
    return common::replaceFile(mainPath(copyFolder), contents);
}

StatisticsLoad readStatisticsFile(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path main = mainPath(dataFolder);
    createEmptyWhenMissing(main);
    const Bytes mainBytes = readFile(main).value_or(Bytes {});
    const DecodedStatisticsRecord mainRecord = decodeStatisticsRecord(mainBytes);
    // Repaired fields lose only themselves, while a copy would lose every game since it was made.
    if (mainRecord.whole && showsWins(mainRecord.record)) {
        return {withoutHistoriesWhenNoWins(mainRecord.record), StatisticsLoad::Source::MainFile};
    }

    std::optional<DecodedStatisticsRecord> backupRecord;
    std::optional<Bytes> backupBytes;
    std::error_code error;
    const std::filesystem::path copyFolder = backupFolder(dataFolder);
    if (std::filesystem::is_directory(copyFolder, error)) {
        backupBytes = readFile(mainPath(copyFolder));
        if (backupBytes) {
            backupRecord = decodeStatisticsRecord(*backupBytes);
        }
    }
    const bool backupSound =
        backupRecord && backupRecord->whole && backupRecord->fieldsRepaired == 0;
    if (backupSound && (showsWins(backupRecord->record) || !showsWins(mainRecord.record))) {
        // The main file is mended from the copy; if that fails the copy still serves.
        (void)common::replaceFile(main, *backupBytes);
        return {withoutHistoriesWhenNoWins(backupRecord->record), StatisticsLoad::Source::Backup};
    }
    // Neither is whole and sound: the fields of the one that keeps the wins serve.
    if (backupRecord && showsWins(backupRecord->record) && !showsWins(mainRecord.record)) {
        return {withoutHistoriesWhenNoWins(backupRecord->record), StatisticsLoad::Source::Backup};
    }
    if (mainBytes.empty()) {
        return {StatisticsRecord {}, StatisticsLoad::Source::Defaults};
    }
    return {withoutHistoriesWhenNoWins(mainRecord.record), StatisticsLoad::Source::MainFile};
}

} // namespace corvandel::engine
