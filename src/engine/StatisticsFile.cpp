// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StatisticsFile.h"

#include "common/ReadRegularFile.h"
#include "common/ReplaceFile.h"

#include <algorithm>
#include <cstdint>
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
    return common::readRegularFile(path, kReadLimit);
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

std::int64_t winsOf(const StatisticsRecord& record)
{
    return std::int64_t {record.statistics.PlayerGamesWon} + record.statistics.ComputerGamesWon;
}

// Wins only grow, so the copy with more wins has seen more games. A win count that one copy lacks
// is taken from the other for the comparison: the copy is no older for a damaged count.
std::int64_t gamesSeen(const Bytes& copy, const Bytes& other)
{
    return winsOf(combineStatisticsRecords(copy, other, OtherHistories::Unusable));
}

// Both copies hold both win counts within range, and the same: they describe the same games.
bool sameGames(const Bytes& one, const Bytes& other)
{
    if (winCountsHeld(one) < 2 || winCountsHeld(other) < 2) {
        return false;
    }
    const Statistics a = decodeStatisticsRecord(one).record.statistics;
    const Statistics b = decodeStatisticsRecord(other).record.statistics;
    return a.PlayerGamesWon == b.PlayerGamesWon && a.ComputerGamesWon == b.ComputerGamesWon;
}

bool wholeAndSound(const DecodedStatisticsRecord& decoded)
{
    return decoded.whole && decoded.fieldsRepaired == 0;
}

} // namespace

StatisticsWrite writeStatisticsFile(
    const std::filesystem::path& dataFolder, const StatisticsRecord& record)
{
    const StatisticsBytes encoded = encodeStatisticsRecord(record);
    Bytes contents(encoded.begin(), encoded.end());
    // An older, longer file keeps its bytes beyond the record.
    if (const auto old = readFile(mainPath(dataFolder)); old && old->size() > contents.size()) {
        contents.insert(contents.end(), old->begin() + kStatisticsRecordSize, old->end());
    }

    StatisticsWrite written;
    written.main = common::replaceFile(mainPath(dataFolder), contents);
    if (!written.main) {
        return written;
    }
    const std::filesystem::path copyFolder = backupFolder(dataFolder);
    std::error_code error;
    if (!std::filesystem::is_directory(copyFolder, error)) {
        std::filesystem::create_directory(copyFolder, error);
        if (error == std::errc::file_exists) {
            // Something that is no folder stands in its place: say that, not that it exists.
            error = std::make_error_code(std::errc::not_a_directory);
        }
        if (error) {
            written.copy = common::failure(copyFolder.string() + ": " + error.message(), error);
            return written;
        }
    }
    written.copy = common::replaceFile(mainPath(copyFolder), contents);
    return written;
}

StatisticsLoad readStatisticsFile(const std::filesystem::path& dataFolder)
{
    const std::filesystem::path main = mainPath(dataFolder);
    createEmptyWhenMissing(main);
    const Bytes mainBytes = readFile(main).value_or(Bytes {});
    std::error_code error;
    const std::filesystem::path copyFolder = backupFolder(dataFolder);
    const Bytes copyBytes = std::filesystem::is_directory(copyFolder, error)
        ? readFile(mainPath(copyFolder)).value_or(Bytes {})
        : Bytes {};
    if (mainBytes.empty() && copyBytes.empty()) {
        return {StatisticsRecord {}, StatisticsLoad::Source::Defaults};
    }
    const DecodedStatisticsRecord mainRead = decodeStatisticsRecord(mainBytes);
    // The program writes the main file first and the copy only after it, so a copy never rightly
    // runs ahead of a main file that is whole, in range and shows wins: such a main file serves as
    // it is. A copy that claims more was damaged, hand-edited, or missed the restart at 99999.
    if (wholeAndSound(mainRead) && winsOf(mainRead.record) > 0) {
        return {mainRead.record, StatisticsLoad::Source::MainFile};
    }
    const DecodedStatisticsRecord copyRead = decodeStatisticsRecord(copyBytes);

    // The newer copy serves. With as many wins, the main file does, unless it holds no win count
    // at all while the copy does, or neither shows a win and the copy is sound: the copy then
    // restores it.
    const std::int64_t mainGames = gamesSeen(mainBytes, copyBytes);
    const std::int64_t copyGames = gamesSeen(copyBytes, mainBytes);
    const bool copyNewer = copyGames > mainGames
        || (copyGames == mainGames
            && ((winCountsHeld(mainBytes) == 0 && winCountsHeld(copyBytes) > 0)
                || (copyGames == 0 && wholeAndSound(copyRead))));
    const Bytes& newer = copyNewer ? copyBytes : mainBytes;
    const Bytes& older = copyNewer ? mainBytes : copyBytes;
    const StatisticsRecord record = combineStatisticsRecords(
        newer, older, sameGames(newer, older) ? OtherHistories::Usable : OtherHistories::Unusable);

    // When what is read is the sound copy's record and the main file does not hold it soundly,
    // the main file is mended from the copy; if that fails the record still serves.
    const bool mainHoldsIt = wholeAndSound(mainRead) && mainRead.record == record;
    if (!mainHoldsIt && wholeAndSound(copyRead) && record == copyRead.record) {
        (void)common::replaceFile(main, copyBytes);
    }
    return {withoutHistoriesWhenNoWins(record),
        copyNewer ? StatisticsLoad::Source::Backup : StatisticsLoad::Source::MainFile};
}

} // namespace corvandel::engine
