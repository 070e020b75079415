// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the start's read of the statistics file and its copy in "Stats": the input's first byte
// says where the main file's bytes end and the copy's begin (a copy of none is no copy). Whatever
// the files hold, the record read is in range; a whole, sound main file with wins is the record
// and keeps its bytes; otherwise no win that either file holds is lost and the main file keeps its
// bytes or takes those of a sound copy whose wins were read; a record written back reads the
// same.

#include "engine/StatisticsFile.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using corvandel::engine::DecodedStatisticsRecord;
using corvandel::engine::decodeStatisticsRecord;
using corvandel::engine::encodeStatisticsRecord;
using corvandel::engine::kStatisticsBackupFolder;
using corvandel::engine::kStatisticsFileName;
using corvandel::engine::readStatisticsFile;
using corvandel::engine::StatisticsLoad;
using corvandel::engine::StatisticsRecord;
using corvandel::engine::writeStatisticsFile;

// Memory-backed where there is such a folder: files are written for every input. Removed when
// the fuzzer ends.
class ScratchFolder
{
public:
    ScratchFolder()
        : m_path((fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path())
            / ("statistics-file-fuzz-" + std::to_string(::getpid())))
    { }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

const fs::path& scratchFolder()
{
    static const ScratchFolder folder;
    return folder.path();
}

void put(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(
        reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes get(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::int64_t winsOf(const StatisticsRecord& record)
{
    return std::int64_t {record.statistics.PlayerGamesWon} + record.statistics.ComputerGamesWon;
}

bool inRange(const StatisticsRecord& record)
{
    const DecodedStatisticsRecord again = decodeStatisticsRecord(encodeStatisticsRecord(record));
    return again.fieldsRepaired == 0 && again.record == record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);
    const std::size_t split = size == 0 ? 0 : std::min<std::size_t>(1 + data[0], size);
    const auto mainBytes = input.subspan(size == 0 ? 0 : 1, split == 0 ? 0 : split - 1);
    const auto copyBytes = input.subspan(split);

    const fs::path& folder = scratchFolder();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder / kStatisticsBackupFolder);
    put(folder / kStatisticsFileName, mainBytes);
    if (!copyBytes.empty()) {
        put(folder / kStatisticsBackupFolder / kStatisticsFileName, copyBytes);
    }

    const StatisticsLoad load = readStatisticsFile(folder);
    if (!inRange(load.record)) {
        std::abort();
    }
    const Bytes mainAfter = get(folder / kStatisticsFileName);
    const bool mainKept = mainAfter == Bytes(mainBytes.begin(), mainBytes.end());
    const DecodedStatisticsRecord main = decodeStatisticsRecord(mainBytes);
    const DecodedStatisticsRecord copy = decodeStatisticsRecord(copyBytes);
    if (main.whole && main.fieldsRepaired == 0 && winsOf(main.record) > 0) {
        // A sound main file with wins is the record, whatever the copy holds, and keeps its bytes.
        if (load.record != main.record || !mainKept) {
            std::abort();
        }
    } else {
        // The main file keeps its bytes, or is mended from a whole, sound copy whose wins were
        // read.
        const bool mainMended = mainAfter == Bytes(copyBytes.begin(), copyBytes.end()) && copy.whole
            && copy.fieldsRepaired == 0
            && copy.record.statistics.PlayerGamesWon == load.record.statistics.PlayerGamesWon
            && copy.record.statistics.ComputerGamesWon == load.record.statistics.ComputerGamesWon;
        // Wins only grow: none that either file holds is lost.
        if ((!mainKept && !mainMended) || winsOf(load.record) < winsOf(main.record)
            || winsOf(load.record) < winsOf(copy.record)) {
            std::abort();
        }
    }

    if (writeStatisticsFile(folder, load.record).ok()) {
        const StatisticsLoad again = readStatisticsFile(folder);
        if (winsOf(load.record) != 0 && again.record != load.record) {
            std::abort();
        }
    }
    return 0;
}
