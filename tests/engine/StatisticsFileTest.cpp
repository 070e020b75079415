// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StatisticsFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace corvandel::engine {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

StatisticsRecord recordWithWins(std::int32_t playerWins, std::int32_t computerWins)
{
    StatisticsRecord record;
    record.languageCode = 1;
    record.statistics.PlayerGamesWon = playerWins;
    record.statistics.ComputerGamesWon = computerWins;
    record.statistics.PlayerScoreHistory[0] = 121;
    record.statistics.ComputerScoreHistory[0] = 87;
    record.statistics.PlayerBestCountHistory[0] = 16;
    record.marathonCode = 1;
    record.MarathonLength = 5;
    record.PlayerMarathonWins = 2;
    return record;
}

Bytes bytesOf(const StatisticsRecord& record)
{
    const StatisticsBytes encoded = encodeStatisticsRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

class StatisticsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "corvandel-stats-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_folder, ignored);
    }

    const fs::path& folder() const { return m_folder; }
    fs::path mainFile() const { return m_folder / "QVXcribstats.bin"; }
    fs::path backupFile() const { return m_folder / "Stats" / "QVXcribstats.bin"; }

    static void put(const fs::path& path, const Bytes& bytes)
    {
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes get(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    fs::path m_folder;
};

TEST_F(StatisticsFileTest, WrittenRecordReadsBackWithItsCopy)
{
    const StatisticsRecord record = recordWithWins(4, 6);
    ASSERT_TRUE(writeStatisticsFile(folder(), record).ok());
    EXPECT_EQ(get(mainFile()), bytesOf(record));
    EXPECT_EQ(get(backupFile()), bytesOf(record));
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, StatisticsLoad::Source::MainFile);
    EXPECT_EQ(load.record, record);
}

TEST_F(StatisticsFileTest, FirstStartMakesAnEmptyFileAndNoCopyFolder)
{
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, StatisticsLoad::Source::Defaults);
    EXPECT_EQ(load.record, StatisticsRecord {});
    ASSERT_TRUE(fs::exists(mainFile()));
    EXPECT_EQ(fs::file_size(mainFile()), 0U);
    EXPECT_FALSE(fs::exists(folder() / "Stats"));
}

TEST_F(StatisticsFileTest, EmptyFileIsRestoredFromTheCopy)
{
    const StatisticsRecord saved = recordWithWins(5, 0);
    put(mainFile(), {});
    put(backupFile(), bytesOf(saved));
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, StatisticsLoad::Source::Backup);
    EXPECT_EQ(load.record, saved);
    EXPECT_EQ(get(mainFile()), bytesOf(saved));
}

TEST_F(StatisticsFileTest, DamagedFileIsRestoredFromASoundCopy)
{
    StatisticsRecord damaged = recordWithWins(9, 9);
    damaged.MarathonLength = 0;
    const StatisticsRecord saved = recordWithWins(8, 9);
    put(mainFile(), bytesOf(damaged));
    put(backupFile(), bytesOf(saved));
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, StatisticsLoad::Source::Backup);
    EXPECT_EQ(load.record, saved);
}

TEST_F(StatisticsFileTest, DamagedFileAndShortCopyKeepTheSoundFields)
{
    StatisticsRecord damaged = recordWithWins(2, 0);
    damaged.statistics.PlayerScoreHistory[0] = 130;
    put(mainFile(), bytesOf(damaged));
    put(backupFile(), Bytes(40, 0x11));
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, StatisticsLoad::Source::MainFile);
    StatisticsRecord expected = recordWithWins(2, 0);
    expected.statistics.PlayerScoreHistory[0] = 0;
    EXPECT_EQ(load.record, expected);
    EXPECT_TRUE(load.record.isMarathonOn());
}

TEST_F(StatisticsFileTest, DamagedFileAndDamagedCopyKeepTheFileThatShowsWins)
{
    StatisticsRecord noWins = recordWithWins(0, 0);
    noWins.MarathonLength = 40;
    StatisticsRecord copy = recordWithWins(4, 6);
    copy.statistics.ComputerBestCountHistory[2] = 31;
    put(mainFile(), bytesOf(noWins));
    put(backupFile(), bytesOf(copy));
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, StatisticsLoad::Source::Backup);
    copy.statistics.ComputerBestCountHistory[2] = 0;
    EXPECT_EQ(load.record, copy);
    // A damaged copy mends nothing.
    EXPECT_EQ(get(mainFile()), bytesOf(noWins));
}

TEST_F(StatisticsFileTest, ShortFileAndShortCopyGiveTheDefaults)
{
    put(mainFile(), Bytes(74, 0x01));
    put(backupFile(), Bytes(40, 0x11));
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, StatisticsLoad::Source::Defaults);
    EXPECT_EQ(load.record, StatisticsRecord {});
}

TEST_F(StatisticsFileTest, FileWithWinsIsKeptOverTheCopy)
{
    const StatisticsRecord current = recordWithWins(3, 1);
    put(mainFile(), bytesOf(current));
    put(backupFile(), bytesOf(recordWithWins(5, 5)));
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, StatisticsLoad::Source::MainFile);
    EXPECT_EQ(load.record, current);
}

TEST_F(StatisticsFileTest, NoWinsAndNoCopyClearsTheHistoriesInMemoryOnly)
{
    const StatisticsRecord noWins = recordWithWins(0, 0);
    put(mainFile(), bytesOf(noWins));
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, StatisticsLoad::Source::MainFile);
    EXPECT_EQ(load.record.statistics.PlayerScoreHistory[0], 0);
    EXPECT_EQ(load.record.statistics.ComputerScoreHistory[0], 0);
    EXPECT_EQ(load.record.statistics.PlayerBestCountHistory[0], 0);
    EXPECT_EQ(load.record.MarathonLength, 5);
    EXPECT_EQ(get(mainFile()), bytesOf(noWins));
}

TEST_F(StatisticsFileTest, WriteKeepsTheBytesOfALongerFile)
{
    Bytes old(100);
    for (std::size_t i = 0; i < old.size(); ++i) {
        old[i] = static_cast<std::uint8_t>(i);
    }
    put(mainFile(), old);
    const StatisticsRecord record = recordWithWins(1, 0);
    ASSERT_TRUE(writeStatisticsFile(folder(), record).ok());
    Bytes expected = bytesOf(record);
    expected.insert(expected.end(), old.begin() + 75, old.end());
    EXPECT_EQ(get(mainFile()), expected);
    EXPECT_EQ(get(backupFile()), expected);
}

TEST_F(StatisticsFileTest, FailedWriteLeavesTheOldRecordAndCopy)
{
    const StatisticsRecord old = recordWithWins(2, 2);
    ASSERT_TRUE(writeStatisticsFile(folder(), old).ok());
    // A folder where the new file must go makes the write fail before the record is touched.
    fs::create_directory(folder() / "QVXcribstats.bin.new");
    const common::Status written = writeStatisticsFile(folder(), recordWithWins(3, 2));
    EXPECT_FALSE(written.ok());
    EXPECT_EQ(get(mainFile()), bytesOf(old));
    EXPECT_EQ(get(backupFile()), bytesOf(old));
    EXPECT_EQ(readStatisticsFile(folder()).record, old);
}

TEST_F(StatisticsFileTest, FailedCopyIsReportedAfterTheRecordIsWritten)
{
    put(folder() / "Stats", Bytes {1, 2, 3});
    const StatisticsRecord record = recordWithWins(1, 1);
    EXPECT_FALSE(writeStatisticsFile(folder(), record).ok());
    EXPECT_EQ(get(mainFile()), bytesOf(record));
}

TEST_F(StatisticsFileTest, MissingFolderIsReportedAsAFailedWrite)
{
    EXPECT_FALSE(writeStatisticsFile(folder() / "absent", recordWithWins(1, 1)).ok());
    EXPECT_FALSE(fs::exists(folder() / "absent"));
}

TEST_F(StatisticsFileTest, EveryFileLengthUpTo80IsReadSafely)
{
    const StatisticsRecord record = recordWithWins(7, 3);
    Bytes whole = bytesOf(record);
    whole.resize(80, 0x42);
    for (std::size_t length = 0; length <= 80; ++length) {
        put(mainFile(), Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        const StatisticsLoad load = readStatisticsFile(folder());
        if (length < 75) {
            EXPECT_EQ(load.source, StatisticsLoad::Source::Defaults) << length;
            EXPECT_EQ(load.record, StatisticsRecord {}) << length;
        } else {
            EXPECT_EQ(load.source, StatisticsLoad::Source::MainFile) << length;
            EXPECT_EQ(load.record, record) << length;
        }
    }
}

TEST_F(StatisticsFileTest, GarbageFilesAreReadSafely)
{
    std::mt19937 engine(1131);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, 160);
    for (int trial = 0; trial < 300; ++trial) {
        for (const fs::path& path : {mainFile(), backupFile()}) {
            Bytes garbage(length(engine));
            for (auto& b : garbage) {
                b = static_cast<std::uint8_t>(byte(engine));
            }
            put(path, garbage);
        }
        const StatisticsLoad load = readStatisticsFile(folder());
        if (load.source == StatisticsLoad::Source::Defaults) {
            EXPECT_EQ(load.record, StatisticsRecord {});
        } else {
            EXPECT_EQ(decodeStatisticsRecord(encodeStatisticsRecord(load.record)),
                (DecodedStatisticsRecord {load.record, 0}));
        }
    }
}

} // namespace
} // namespace corvandel::engine
