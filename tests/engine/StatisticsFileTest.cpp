// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StatisticsFile.h"

#include "engine/Statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace corvandel::engine {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Builds a record that is sound for wins within range, with a value in most kinds of field, so
// that a lost or moved field shows up. Index 0 of a history is the newest game. With both wins at
// 0 the record still has histories, which the reader then drops.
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

// Copies the fixed-size encoding into a vector, so that it compares directly with what get returns
// and can be cut or lengthened.
Bytes bytesOf(const StatisticsRecord& record)
{
    const StatisticsBytes encoded = encodeStatisticsRecord(record);
    return Bytes(encoded.begin(), encoded.end());
}

// Gives each test a folder of its own. Tests lay out the main file and its copy with put, call the
// reader or writer on the folder, then compare the bytes on disk through get. The parameterized
// suites below derive from it to share the same paths and helpers.
class StatisticsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable string. m_folder
        // is taken from it only after the call has succeeded.
        std::string pattern = (fs::temp_directory_path() / "corvandel-stats-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        // The overloads with an error code do not throw on a file system error, so a failed
        // cleanup does not fail the test.
        std::error_code ignored;
        // Owner rights come back first, because entries cannot be removed from a folder that its
        // owner may not write to or enter.
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_folder, ignored);
    }

    const fs::path& folder() const { return m_folder; }
    fs::path mainFile() const { return m_folder / "QVXcribstats.bin"; }
    fs::path backupFile() const { return m_folder / "Stats" / "QVXcribstats.bin"; }

    // Makes the parent folders as needed, so putting the copy also makes "Stats". An existing file
    // is cut to nothing first, so no old bytes outlive a shorter content.
    static void put(const fs::path& path, const Bytes& bytes)
    {
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    }
    // A missing file gives empty bytes, the same as an empty file. A test that must tell the two
    // apart has to ask fs::exists.
    static Bytes get(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    fs::path m_folder;
};

// One write must leave the same bytes in both files, and the read must name the main file as its
// source.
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

// A read in a bare folder leaves an empty main file behind. Existence and size are checked
// directly because get would return empty bytes either way.
TEST_F(StatisticsFileTest, FirstStartMakesAnEmptyFileAndNoCopyFolder)
{
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, StatisticsLoad::Source::Defaults);
    EXPECT_EQ(load.record, StatisticsRecord {});
    ASSERT_TRUE(fs::exists(mainFile()));
    EXPECT_EQ(fs::file_size(mainFile()), 0U);
    EXPECT_FALSE(fs::exists(folder() / "Stats"));
}

// An empty main file holds no fields, so the sound copy serves and is also written back over it,
// byte for byte.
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

TEST_F(StatisticsFileTest, DamagedFileAndShortCopyKeepTheSoundFields)
{
    StatisticsRecord damaged = recordWithWins(2, 0);
    // 130 is out of range for a score, so the reader sets that one entry to 0 and keeps the rest
    // of the record.
    damaged.statistics.PlayerScoreHistory[0] = 130;
    put(mainFile(), bytesOf(damaged));
    // Forty bytes of 0x11 make each win total 0x11111111, or 286331153, far above the 99999 limit,
    // so this copy has no wins to offer.
    put(backupFile(), Bytes(40, 0x11));
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, StatisticsLoad::Source::MainFile);
    StatisticsRecord expected = recordWithWins(2, 0);
    expected.statistics.PlayerScoreHistory[0] = 0;
    EXPECT_EQ(load.record, expected);
    EXPECT_TRUE(load.record.isMarathonOn());
}

// Both files are damaged: the main file by a marathon length of 40, the copy by a best count of
// 31. The copy has 4 and 6 wins against none, so it serves, with the bad count read as 0.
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

// At 74 bytes the file is one byte short of a record. Its totals read as 0x01010101, or 16843009,
// and its marathon length as 0x0101, or 257, so they fall back to their defaults. The read leaves
// the file's bytes alone.
TEST_F(StatisticsFileTest, ShortFileAndShortCopyKeepTheSoundFieldsOfTheFile)
{
    put(mainFile(), Bytes(74, 0x01));
    put(backupFile(), Bytes(40, 0x11));
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, StatisticsLoad::Source::MainFile);
    // The codes hold 0x0101; every total, the marathon length and wins are out of range, and the
    // histories go with the wins.
    StatisticsRecord expected;
    expected.languageCode = 0x0101;
    expected.gameLengthCode = 0x0101;
    expected.marathonCode = 1;
    EXPECT_EQ(load.record, expected);
    EXPECT_EQ(get(mainFile()), Bytes(74, 0x01));
}

// The number of wins does not decide against a sound main file that has wins of its own: 3 and 1
// are kept over 5 and 5.
TEST_F(StatisticsFileTest, SoundFileIsKeptOverACopyWithMoreWins)
{
    const StatisticsRecord sound = recordWithWins(3, 1);
    put(mainFile(), bytesOf(sound));
    put(backupFile(), bytesOf(recordWithWins(5, 5)));
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, StatisticsLoad::Source::MainFile);
    EXPECT_EQ(load.record, sound);
    EXPECT_EQ(get(mainFile()), bytesOf(sound));
}

// Scores and best counts without a single win are dropped from the loaded record, while the
// marathon settings stay. The file keeps its bytes, histories included, until something is
// written.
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
    // Each byte holds its own index, so a tail that was shifted or overwritten would show.
    for (std::size_t i = 0; i < old.size(); ++i) {
        old[i] = static_cast<std::uint8_t>(i);
    }
    put(mainFile(), old);
    const StatisticsRecord record = recordWithWins(1, 0);
    ASSERT_TRUE(writeStatisticsFile(folder(), record).ok());
    Bytes expected = bytesOf(record);
    // A record takes 75 bytes. Writing replaces bytes 0 to 74 and keeps the 25 from 75 to 99. The
    // copy, which did not exist before, gets the same 100 bytes.
    expected.insert(expected.end(), old.begin() + 75, old.end());
    EXPECT_EQ(get(mainFile()), expected);
    EXPECT_EQ(get(backupFile()), expected);
}

// A player who keeps the record elsewhere keeps the links: each is written through.
TEST_F(StatisticsFileTest, LinkedFileAndCopyAreWrittenThroughTheirLinks)
{
    const fs::path kept = folder() / "elsewhere";
    put(kept / "record.bin", bytesOf(recordWithWins(1, 1)));
    put(kept / "copy.bin", bytesOf(recordWithWins(1, 1)));
    fs::create_symlink(kept / "record.bin", mainFile());
    fs::create_directory(folder() / "Stats");
    // A relative link is resolved from the folder that holds it, here "Stats", hence the step up.
    // That folder must exist before the link can be made in it.
    fs::create_symlink("../elsewhere/copy.bin", backupFile());
    const StatisticsRecord record = recordWithWins(2, 1);
    ASSERT_TRUE(writeStatisticsFile(folder(), record).ok());
    // Replacing the link with a regular file would also give the right bytes at this path, so the
    // test checks that the link itself survives.
    EXPECT_TRUE(fs::is_symlink(mainFile()));
    EXPECT_TRUE(fs::is_symlink(backupFile()));
    EXPECT_EQ(get(kept / "record.bin"), bytesOf(record));
    EXPECT_EQ(get(kept / "copy.bin"), bytesOf(record));
    EXPECT_EQ(readStatisticsFile(folder()).record, record);
}

TEST_F(StatisticsFileTest, FailedWriteLeavesTheOldRecordAndCopy)
{
    const StatisticsRecord old = recordWithWins(2, 2);
    ASSERT_TRUE(writeStatisticsFile(folder(), old).ok());
    // A folder where the new file must go makes the write fail before the record is touched.
    fs::create_directory(folder() / "QVXcribstats.bin.new");
    // The new record has one win more than the old one, so the checks below would notice if either
    // file had taken it. When the main file fails, the copy must stay old as well.
    const StatisticsWrite written = writeStatisticsFile(folder(), recordWithWins(3, 2));
    EXPECT_FALSE(written.main.ok());
    EXPECT_EQ(get(mainFile()), bytesOf(old));
    EXPECT_EQ(get(backupFile()), bytesOf(old));
    EXPECT_EQ(readStatisticsFile(folder()).record, old);
}

TEST_F(StatisticsFileTest, FailedCopyIsReportedAfterTheRecordIsWritten)
{
    // A regular file named "Stats" stands where the copy's folder should be. The main file is
    // written first and keeps the new record; only the copy's result carries the error.
    put(folder() / "Stats", Bytes {1, 2, 3});
    const StatisticsRecord record = recordWithWins(1, 1);
    const StatisticsWrite written = writeStatisticsFile(folder(), record);
    EXPECT_TRUE(written.main.ok());
    ASSERT_FALSE(written.copy.ok());
    EXPECT_EQ(written.copy.errorCode(), std::make_error_code(std::errc::not_a_directory));
    EXPECT_EQ(get(mainFile()), bytesOf(record));
}

// The writer does not make the statistics folder itself: after the failed write the folder is
// still missing.
TEST_F(StatisticsFileTest, MissingFolderIsReportedAsAFailedWrite)
{
    EXPECT_FALSE(writeStatisticsFile(folder() / "absent", recordWithWins(1, 1)).ok());
    EXPECT_FALSE(fs::exists(folder() / "absent"));
}

// Cuts one record at each length from 0 to 80 and checks that a field is read only once all its
// bytes are there. There is no copy in the folder, so what is missing must come back as its
// default.
TEST_F(StatisticsFileTest, EveryFileLengthUpTo80KeepsTheFieldsItHolds)
{
    const StatisticsRecord record = recordWithWins(7, 3);
    Bytes whole = bytesOf(record);
    // The five bytes past the record's 75 are filler, which the reader must ignore.
    whole.resize(80, 0x42);
    for (std::size_t length = 0; length <= 80; ++length) {
        put(mainFile(), Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        const StatisticsLoad load = readStatisticsFile(folder());
        EXPECT_EQ(load.source,
            length == 0 ? StatisticsLoad::Source::Defaults : StatisticsLoad::Source::MainFile)
            << length;
        // Language at 0, the computer's wins at 4, the player's at 8, the newest scores at 20 and
        // 21, the marathon at 44 to 48, the newest best count at 51.
        const Statistics& s = load.record.statistics;
        // Eight bytes are the first length that holds a whole win total, the computer's. From 8 to
        // 11 bytes the player's total is still cut and reads as 0.
        const bool wins = length >= 8;
        EXPECT_EQ(load.record.isFrench(), length >= 2) << length;
        EXPECT_EQ(s.ComputerGamesWon, wins ? 3 : 0) << length;
        EXPECT_EQ(s.PlayerGamesWon, length >= 12 ? 7 : 0) << length;
        EXPECT_EQ(s.PlayerScoreHistory[0], wins && length >= 21 ? 121 : 0) << length;
        EXPECT_EQ(s.ComputerScoreHistory[0], wins && length >= 22 ? 87 : 0) << length;
        EXPECT_EQ(load.record.marathonCode, length >= 45 ? 1 : 0) << length;
        // The length takes bytes 45 and 46. A file of 46 bytes holds only half of it, so the
        // default of 1 stands until there are 47.
        EXPECT_EQ(load.record.MarathonLength, length >= 47 ? 5 : 1) << length;
        EXPECT_EQ(load.record.PlayerMarathonWins, length >= 49 ? 2 : 0) << length;
        EXPECT_EQ(s.PlayerBestCountHistory[0], length >= 52 ? 16 : 0) << length;
        if (length >= 75) {
            EXPECT_EQ(load.record, record) << length;
        }
    }
}

// Feeds 300 pairs of random files to the reader. No particular record is expected, only that what
// comes back is either the defaults or a record with its values in range.
TEST_F(StatisticsFileTest, GarbageFilesAreReadSafely)
{
    // The fixed seed gives the same files on each run with the same library, so a failure can be
    // repeated.
    std::mt19937 engine(1131);
    std::uniform_int_distribution<int> byte(0, 255);
    // Lengths from 0 to 160 take in empty files, cut ones and ones longer than the 75-byte record.
    std::uniform_int_distribution<std::size_t> length(0, 160);
    for (int trial = 0; trial < 300; ++trial) {
        // Both files are written anew in each trial, so nothing that the read before may have
        // mended carries over.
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
            // A loaded record must pass through encoding and decoding unchanged, with 0 beside it.
            // A value left out of range would be altered by the decoder and break the match.
            EXPECT_EQ(decodeStatisticsRecord(encodeStatisticsRecord(load.record)),
                (DecodedStatisticsRecord {load.record, 0}));
        }
    }
}

// What the start reads from the main file and its copy in "Stats".
enum class Content
{
    // Only a copy may be Absent, since the test puts a main file for each row.
    Absent,
    Empty,
    Sound, // recordWithWins
    Damaged, // recordWithWins with the newest player score out of range
    Head // the first 20 bytes of recordWithWins: the codes and the totals
};

// Describes one file as a kind of content and the two win totals for recordWithWins. The totals
// have no effect on Absent and Empty, which hold no record.
struct FileSetup
{
    Content content;
    std::int32_t playerWins = 0;
    std::int32_t computerWins = 0;
};

struct ChoiceRow
{
    const char* name;
    FileSetup main;
    FileSetup backup;
    StatisticsLoad::Source source;
    bool mainMended; // the main file holds the copy's bytes afterwards
};

// GoogleTest finds this overload by the row's type and prints the name with a failure, in place of
// the raw bytes of the struct.
void PrintTo(const ChoiceRow& row, std::ostream* out)
{
    *out << row.name;
}

using Source = StatisticsLoad::Source;

// The rows show when a copy takes over: when the main file has no wins, whether it is empty, sound
// or damaged. A main file with wins is kept even after a repair, as with 2 wins and a bad score
// against a sound copy with 1.
constexpr ChoiceRow kChoices[] = {
    {"EmptyFileWithoutCopyGivesTheDefaults",
        {Content::Empty},
        {Content::Absent},
        Source::Defaults,
        false},
    {"EmptyFileTakesTheCopy", {Content::Empty}, {Content::Sound, 5, 0}, Source::Backup, true},
    {"FileWithoutWinsTakesTheCopy", {Content::Sound}, {Content::Sound, 5, 5}, Source::Backup, true},
    {"CutFileWithoutCopyKeepsItsFields",
        {Content::Head, 3, 1},
        {Content::Absent},
        Source::MainFile,
        false},
    {"RepairedFileWithWinsIsKeptOverASoundCopy",
        {Content::Damaged, 2, 0},
        {Content::Sound, 1, 0},
        Source::MainFile,
        false},
    {"RepairedFileWithoutWinsTakesASoundCopy",
        {Content::Damaged},
        {Content::Sound, 1, 0},
        Source::Backup,
        true},
};

// Damage is done to the record before it is encoded, a cut to the bytes afterwards. An Empty file
// drops the bytes whatever the wins say.
Bytes contentBytes(const FileSetup& file)
{
    StatisticsRecord record = recordWithWins(file.playerWins, file.computerWins);
    if (file.content == Content::Damaged) {
        record.statistics.PlayerScoreHistory[0] = 130;
    }
    Bytes bytes = bytesOf(record);
    // Two codes of 2 bytes and four totals of 4 bytes make the 20 bytes of a Head; the histories
    // and the marathon follow them.
    bytes.resize(file.content == Content::Head ? 20 : bytes.size());
    return file.content == Content::Empty ? Bytes {} : bytes;
}

// The record a file gives at start, written out by hand for each kind of content.
StatisticsRecord expectedRecord(const FileSetup& file)
{
    // Starts from the defaults, which is already the answer for an absent or empty file. No
    // decoding is used, so a mistake in the decoder cannot hide in the expected value.
    StatisticsRecord record;
    switch (file.content) {
    case Content::Absent:
    case Content::Empty:
        break;
    case Content::Sound:
    case Content::Damaged:
        record = recordWithWins(file.playerWins, file.computerWins);
        break;
    case Content::Head:
        record.languageCode = 1;
        record.statistics.PlayerGamesWon = file.playerWins;
        record.statistics.ComputerGamesWon = file.computerWins;
        break;
    }
    // The newest player score goes for either of two reasons: it was damaged, or there are no
    // wins. The other two entries go only without wins, so a Damaged file with 2 wins keeps its 87
    // and 16.
    if (file.content == Content::Damaged || (file.playerWins == 0 && file.computerWins == 0)) {
        record.statistics.PlayerScoreHistory[0] = 0;
    }
    if (file.playerWins == 0 && file.computerWins == 0) {
        record.statistics.ComputerScoreHistory[0] = 0;
        record.statistics.PlayerBestCountHistory[0] = 0;
    }
    return record;
}

// The base fixture is already a Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class StatisticsFileChoiceTest : public StatisticsFileTest,
                                 public ::testing::WithParamInterface<ChoiceRow>
{ };

TEST_P(StatisticsFileChoiceTest, TheFileThatKeepsMostServes)
{
    const ChoiceRow& row = GetParam();
    const Bytes mainBytes = contentBytes(row.main);
    const Bytes backupBytes = contentBytes(row.backup);
    put(mainFile(), mainBytes);
    // Skipping put leaves out the "Stats" folder too, not just the file in it.
    if (row.backup.content != Content::Absent) {
        put(backupFile(), backupBytes);
    }
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, row.source);
    // The expected record follows from whichever file the row names as the source.
    EXPECT_EQ(load.record, expectedRecord(row.source == Source::Backup ? row.backup : row.main));
    // A mended main file must equal the copy byte for byte; any other must be exactly as it was
    // put.
    EXPECT_EQ(get(mainFile()), row.mainMended ? backupBytes : mainBytes);
}

// Shares the prefix StatisticsFileTest with the suites below, so one filter on that prefix runs
// them all.
INSTANTIATE_TEST_SUITE_P(StatisticsFileTest,
    StatisticsFileChoiceTest,
    ::testing::ValuesIn(kChoices),
    [](const auto& info) { return std::string(info.param.name); });

// Two records of the same player, the newer written by the next won game: the player won it 121
// to 95 with a best count of 24 against 8, after switching to English, and a marathon game more.
StatisticsRecord olderRecord()
{
    StatisticsRecord record;
    record.languageCode = 1;
    record.statistics.PlayerGamesWon = 4;
    record.statistics.ComputerGamesWon = 3;
    record.statistics.PlayerSkunks = 1;
    // Each slot gets a value of its own within its history: 100 to 111, 60 to 71, 10 to 21 and 20
    // down to 9. A shift by one place or a mix of two histories therefore changes the record.
    for (std::size_t i = 0; i < 12; ++i) {
        record.statistics.PlayerScoreHistory[i] = static_cast<std::uint8_t>(100 + i);
        record.statistics.ComputerScoreHistory[i] = static_cast<std::uint8_t>(60 + i);
        record.statistics.PlayerBestCountHistory[i] = static_cast<std::uint8_t>(10 + i);
        record.statistics.ComputerBestCountHistory[i] = static_cast<std::uint8_t>(20 - i);
    }
    record.marathonCode = 1;
    record.MarathonLength = 5;
    record.PlayerMarathonWins = 2;
    return record;
}

// Derived from olderRecord, so that the two differ only by the one game and the language. Wins go
// from 4 and 3 to 5 and 3, which is what ranks the two records.
StatisticsRecord newerRecord()
{
    StatisticsRecord record = olderRecord();
    record.languageCode = 0;
    Statistics& s = record.statistics;
    s.PlayerGamesWon = 5;
    // Moves each entry one place towards the old end, which drops the oldest, then fills slot 0.
    // Player scores of 100 to 111 become 121, 100 and so on up to 110.
    const auto pushNewest = [](std::array<std::uint8_t, 12>& history, std::uint8_t newest) {
        std::shift_right(history.begin(), history.end(), 1);
        history[0] = newest;
    };
    pushNewest(s.PlayerScoreHistory, 121);
    pushNewest(s.ComputerScoreHistory, 95);
    pushNewest(s.PlayerBestCountHistory, 24);
    pushNewest(s.ComputerBestCountHistory, 8);
    record.PlayerMarathonWins = 3;
    return record;
}

// A file without wins whose settings differ from both: a marathon of 7 at one win each.
StatisticsRecord noWinsRecord()
{
    StatisticsRecord record;
    // Both settings differ from the newer record's 0 and 5, so the expected records show which
    // file each one came from.
    record.gameLengthCode = 1;
    record.marathonCode = 1;
    record.MarathonLength = 7;
    record.PlayerMarathonWins = 1;
    record.ComputerMarathonWins = 1;
    return record;
}

// Names the record that a file starts from; Harm then says what is done to it. Each row of the
// tables below combines the two for the main file and for the copy.
enum class Kept
{
    Absent,
    Empty,
    NoWins,
    Older,
    Newer,
    RestartedByThePlayer, // newer, after a player's win took the wins past 99999
    RestartedByTheComputer
};

enum class Harm
{
    // A damaged value is out of range, so the decoder can notice it. A set value stays within its
    // range and looks like a true count.
    None,
    PlayerWinsDamaged, // out of range
    NewestScoreDamaged, // the player's newest score out of range
    CutTo74, // the last best count missing
    CutTo20, // the codes and the totals only
    // A count changed to `value`, within its range: a flipped bit, a hand edit.
    PlayerWinsSet,
    // The values 65539 and 65537 in the rows are 3 and 1 with bit 16 turned on, still below the
    // 99999 limit.
    ComputerWinsSet,
    PlayerSkunksSet,
    ComputerSkunksSet
};

// value is read only for the four harms whose names end in Set; the other harms ignore it.
struct CopyLayout
{
    Kept kept;
    Harm harm = Harm::None;
    std::int32_t value = 0;
};

struct MoreWinsRow
{
    const char* name;
    CopyLayout main;
    CopyLayout backup;
    // A function, called when the row is tested, so the constexpr table needs only its address and
    // not a finished record.
    StatisticsRecord (*expected)();
    StatisticsLoad::Source source;
    bool mainMended; // the main file holds the copy's bytes afterwards
};

// The newer record when its game took the pair of win totals past 99999: they restarted with
// this game alone.
StatisticsRecord restartedByThePlayer()
{
    // Only the win totals restart. The histories, the skunks and the marathon go on from the newer
    // record.
    StatisticsRecord record = newerRecord();
    record.statistics.PlayerGamesWon = 1;
    record.statistics.ComputerGamesWon = 0;
    return record;
}

StatisticsRecord restartedByTheComputer()
{
    StatisticsRecord record = newerRecord();
    record.statistics.PlayerGamesWon = 0;
    record.statistics.ComputerGamesWon = 1;
    return record;
}

void PrintTo(const MoreWinsRow& row, std::ostream* out)
{
    *out << row.name;
}

// Builds a file's bytes in three steps: pick the record, change its counts or score, then encode
// and cut. The order matters because a cut applies to bytes, while the other harms need named
// fields. An absent or empty file returns before any harm is applied.
Bytes layoutBytes(const CopyLayout& layout)
{
    StatisticsRecord record;
    switch (layout.kept) {
    case Kept::Absent:
    case Kept::Empty:
        return {};
    case Kept::NoWins:
        record = noWinsRecord();
        break;
    case Kept::Older:
        record = olderRecord();
        break;
    case Kept::Newer:
        record = newerRecord();
        break;
    case Kept::RestartedByThePlayer:
        record = restartedByThePlayer();
        break;
    case Kept::RestartedByTheComputer:
        record = restartedByTheComputer();
        break;
    }
    Statistics& s = record.statistics;
    switch (layout.harm) {
    case Harm::PlayerWinsDamaged:
        // A negative total is out of range, so the decoder drops it. Any count from 0 to 99999
        // would pass as real.
        s.PlayerGamesWon = -1;
        break;
    case Harm::PlayerWinsSet:
        s.PlayerGamesWon = layout.value;
        break;
    case Harm::ComputerWinsSet:
        s.ComputerGamesWon = layout.value;
        break;
    case Harm::PlayerSkunksSet:
        s.PlayerSkunks = layout.value;
        break;
    case Harm::ComputerSkunksSet:
        s.ComputerSkunks = layout.value;
        break;
    default:
        break;
    }
    if (layout.harm == Harm::NewestScoreDamaged) {
        record.statistics.PlayerScoreHistory[0] = 130;
    }
    Bytes bytes = bytesOf(record);
    if (layout.harm == Harm::CutTo74) {
        // Drops the last of the 75 bytes, which holds the computer's oldest best count.
        bytes.resize(74);
    }
    if (layout.harm == Harm::CutTo20) {
        bytes.resize(20);
    }
    return bytes;
}

// Expected when the copy from before the restart wins over a cut main file: the older record with
// its player wins set to 99999, as the copy holds them.
StatisticsRecord olderWithThePlayerWinsAtTheLimit()
{
    StatisticsRecord record = olderRecord();
    record.statistics.PlayerGamesWon = 99999;
    return record;
}

// Expected when the main file's player wins are damaged: the count of 4 comes from the older copy,
// while the rest stays with the newer file.
StatisticsRecord newerWithTheOlderPlayerWins()
{
    StatisticsRecord record = newerRecord();
    record.statistics.PlayerGamesWon = 4;
    return record;
}

StatisticsRecord newerWithoutItsOldestComputerBestCount()
{
    StatisticsRecord record = newerRecord();
    // The newer record holds 10 in this slot and the older copy 9. The expected value is 0: an
    // older copy does not fill a gap in a newer history, since its slots stand for other games.
    record.statistics.ComputerBestCountHistory[11] = 0;
    return record;
}

// The newer record's first 20 bytes: its codes and totals.
StatisticsRecord newerHead()
{
    // The language and the game length stay at their defaults of 0, which are also the newer
    // record's own values.
    StatisticsRecord record;
    record.statistics.PlayerGamesWon = 5;
    record.statistics.ComputerGamesWon = 3;
    record.statistics.PlayerSkunks = 1;
    return record;
}

// The head has no marathon bytes, so these come from the file without wins. The game length code
// stays 0 although that file holds 1, because the head does include the codes. Either file may be
// the main one; the result is the same.
StatisticsRecord newerHeadWithTheMarathonWithoutWins()
{
    StatisticsRecord record = newerHead();
    record.marathonCode = 1;
    record.MarathonLength = 7;
    record.PlayerMarathonWins = 1;
    record.ComputerMarathonWins = 1;
    return record;
}

// The rows follow a few rules. A sound main file with wins is kept whatever the copy counts.
// Otherwise the wins rank the two: a file cut at 74 bytes with 5 and 3 beats a copy with 4 and 3.
// The loser fills missing settings, and with equal wins missing scores too. The main file is
// mended only where a whole, sound copy holds the record that was read, so two cut files leave
// both as they are.
constexpr MoreWinsRow kMoreWins[] = {
    {"MoreWinsKeepTheCopysCountOfADamagedCount",
        {Kept::Newer, Harm::PlayerWinsDamaged},
        {Kept::Older},
        newerWithTheOlderPlayerWins,
        Source::MainFile,
        false},
    {"MoreWinsOfACutFileOutrankAnOlderCopy",
        {Kept::Newer, Harm::CutTo74},
        {Kept::Older},
        newerWithoutItsOldestComputerBestCount,
        Source::MainFile,
        false},
    {"MoreWinsOfTheFileOutrankAnOlderCopy",
        {Kept::Newer},
        {Kept::Older},
        newerRecord,
        Source::MainFile,
        false},
    {"SoundOlderFileIsKeptOverACopyWithMoreWins",
        {Kept::Older},
        {Kept::Newer},
        olderRecord,
        Source::MainFile,
        false},
    {"MoreWinsOfTheCopyOutrankAFileWithout",
        {Kept::NoWins},
        {Kept::Older},
        olderRecord,
        Source::Backup,
        true},
    {"MoreWinsOfTheCopyOutrankAnEmptyFile",
        {Kept::Empty},
        {Kept::Older},
        olderRecord,
        Source::Backup,
        true},
    {"SoundOlderFileIsKeptOverADamagedCopyWithMoreWins",
        {Kept::Older},
        {Kept::Newer, Harm::NewestScoreDamaged},
        olderRecord,
        Source::MainFile,
        false},
    {"MoreWinsOfTheFileOutrankACopyWithADamagedCount",
        {Kept::Newer},
        {Kept::Older, Harm::PlayerWinsDamaged},
        newerRecord,
        Source::MainFile,
        false},
    {"MoreWinsOfACutCopyOutrankACutFile",
        {Kept::Older, Harm::CutTo20},
        {Kept::Newer, Harm::CutTo20},
        newerHead,
        Source::Backup,
        false},
    {"MoreWinsOfACutFileTakeTheSettingsOfACopyWithout",
        {Kept::Newer, Harm::CutTo20},
        {Kept::NoWins},
        newerHeadWithTheMarathonWithoutWins,
        Source::MainFile,
        false},
    {"MoreWinsOfACutCopyTakeTheSettingsOfAFileWithout",
        {Kept::NoWins},
        {Kept::Newer, Harm::CutTo20},
        newerHeadWithTheMarathonWithoutWins,
        Source::Backup,
        false},
    {"EqualWinsFillADamagedScoreFromTheCopy",
        {Kept::Newer, Harm::NewestScoreDamaged},
        {Kept::Newer},
        newerRecord,
        Source::MainFile,
        true},
    {"EqualWinsFillACutFileFromTheCopy",
        {Kept::Newer, Harm::CutTo20},
        {Kept::Newer},
        newerRecord,
        Source::MainFile,
        true},
    // A copy damaged within its range never overrules a sound file, nor is written over it.
    {"SoundFileOverACopyWithTheComputerWinsFlippedHigh",
        {Kept::Newer},
        {Kept::Older, Harm::ComputerWinsSet, 65539},
        newerRecord,
        Source::MainFile,
        false},
    {"SoundFileOverACopyWithOneComputerWinMore",
        {Kept::Newer},
        {Kept::Newer, Harm::ComputerWinsSet, 4},
        newerRecord,
        Source::MainFile,
        false},
    {"SoundFileOverACopyWithThePlayerWinsAtTheLimit",
        {Kept::Newer},
        {Kept::Older, Harm::PlayerWinsSet, 99999},
        newerRecord,
        Source::MainFile,
        false},
    {"SoundFileOverACopyWithTwoPlayerWinsMore",
        {Kept::Newer},
        {Kept::Older, Harm::PlayerWinsSet, 6},
        newerRecord,
        Source::MainFile,
        false},
    {"SoundFileOverACopyWithThePlayerSkunksFlippedHigh",
        {Kept::Newer},
        {Kept::Newer, Harm::PlayerSkunksSet, 65537},
        newerRecord,
        Source::MainFile,
        false},
    {"SoundFileOverACopyWithOneComputerSkunkMore",
        {Kept::Newer},
        {Kept::Older, Harm::ComputerSkunksSet, 1},
        newerRecord,
        Source::MainFile,
        false},
    {"SoundFileOverACopyWithTheComputerSkunksAtTheLimit",
        {Kept::Newer},
        {Kept::Newer, Harm::ComputerSkunksSet, 99999},
        newerRecord,
        Source::MainFile,
        false},
    // The game that restarts the wins at 99999 is in the main file when the copy missed it.
    {"PlayersRestartAt99999IsKeptOverTheCopyBeforeIt",
        {Kept::RestartedByThePlayer},
        {Kept::Older, Harm::PlayerWinsSet, 99999},
        restartedByThePlayer,
        Source::MainFile,
        false},
    {"ComputersRestartAt99999IsKeptOverTheCopyBeforeIt",
        {Kept::RestartedByTheComputer},
        {Kept::Older, Harm::ComputerWinsSet, 99999},
        restartedByTheComputer,
        Source::MainFile,
        false},
    // Only a main file cut short can lose to the copy: the restart cannot be told from damage.
    {"CutRestartedFileTakesTheCopyBeforeIt",
        {Kept::RestartedByThePlayer, Harm::CutTo20},
        {Kept::Older, Harm::PlayerWinsSet, 99999},
        olderWithThePlayerWinsAtTheLimit,
        Source::Backup,
        true},
};

class StatisticsFileMoreWinsTest : public StatisticsFileTest,
                                   public ::testing::WithParamInterface<MoreWinsRow>
{ };

// Checks four things for each row: the source, the merged record and the bytes of both files. A
// record merged from two files exists only in memory until the next write.
TEST_P(StatisticsFileMoreWinsTest, TheNewerCopyServesAndTheOtherFillsWhatItLacks)
{
    const MoreWinsRow& row = GetParam();
    const Bytes mainBytes = layoutBytes(row.main);
    const Bytes backupBytes = layoutBytes(row.backup);
    put(mainFile(), mainBytes);
    if (row.backup.kept != Kept::Absent) {
        put(backupFile(), backupBytes);
    }
    const StatisticsLoad load = readStatisticsFile(folder());
    EXPECT_EQ(load.source, row.source);
    EXPECT_EQ(load.record, row.expected());
    // Mending copies the copy's bytes whole; it does not encode the loaded record anew.
    EXPECT_EQ(get(mainFile()), row.mainMended ? backupBytes : mainBytes);
    // The read may mend the main file but must leave the copy as it was put.
    EXPECT_EQ(get(backupFile()), backupBytes);
}

INSTANTIATE_TEST_SUITE_P(StatisticsFileTest,
    StatisticsFileMoreWinsTest,
    ::testing::ValuesIn(kMoreWins),
    [](const auto& info) { return std::string(info.param.name); });

// The player wins the next game: both files then hold what was read and that game.
struct NextGameRow
{
    const char* name;
    CopyLayout main;
    CopyLayout backup;
    // The totals expected in both files after one more win by the player, so the first is one
    // above what the read gave.
    std::int32_t playerWins; // after the game
    std::int32_t computerWins;
};

void PrintTo(const NextGameRow& row, std::ostream* out)
{
    *out << row.name;
}

// In the first row the main file's own count is unusable, so the copy's 4 grows to 5. In the
// second the main file's 5 grows to 6, and the copy's 65539 must not reach either file.
constexpr NextGameRow kNextGames[] = {
    // The count that the copy kept grows with the next won game.
    {"DamagedCountTakenFromTheCopy", {Kept::Newer, Harm::PlayerWinsDamaged}, {Kept::Older}, 5, 3},
    // The flipped copy leaves the main file's 5 and 3.
    {"SoundFileOverAFlippedCopy", {Kept::Newer}, {Kept::Older, Harm::ComputerWinsSet, 65539}, 6, 3},
};

class StatisticsFileNextGameTest : public StatisticsFileTest,
                                   public ::testing::WithParamInterface<NextGameRow>
{ };

// Carries one record through the whole cycle of read, game and write, so that a choice made at the
// read is seen to last on disk.
TEST_P(StatisticsFileNextGameTest, WhatWasReadReachesBothFilesWithTheNextGame)
{
    const NextGameRow& row = GetParam();
    put(mainFile(), layoutBytes(row.main));
    put(backupFile(), layoutBytes(row.backup));
    StatisticsRecord record = readStatisticsFile(folder()).record;
    // The win is counted here and not by recordFinishedGame: the expected 6 is the 5 that was read
    // plus this one.
    record.statistics.PlayerGamesWon += 1;
    recordFinishedGame(
        record.statistics, FinishedGame {common::Side::Player, 121, 80, 12, 6, 1, 0});
    ASSERT_TRUE(writeStatisticsFile(folder(), record).ok());
    for (const fs::path& file : {mainFile(), backupFile()}) {
        // Decodes each file by itself. readStatisticsFile would choose between the two or fill one
        // from the other and hide a difference.
        const StatisticsRecord written = decodeStatisticsRecord(get(file)).record;
        EXPECT_EQ(written.statistics.PlayerGamesWon, row.playerWins) << file;
        EXPECT_EQ(written.statistics.ComputerGamesWon, row.computerWins) << file;
        // The new game of 121 to 80 takes slot 0 and moves the newer record's 121 to 95 into slot
        // 1. The 95 tells the two games apart.
        EXPECT_EQ(written.statistics.PlayerScoreHistory[1], 121) << file;
        EXPECT_EQ(written.statistics.ComputerScoreHistory[1], 95) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(StatisticsFileTest,
    StatisticsFileNextGameTest,
    ::testing::ValuesIn(kNextGames),
    [](const auto& info) { return std::string(info.param.name); });

// What may stand in the place of a statistics file.
enum class Standing
{
    Absent,
    // Opening a named pipe for reading normally blocks until a writer opens it, so a reader that
    // does not check the file type would hang.
    Fifo,
    Folder,
    Older // olderRecord
};

struct StandInRow
{
    const char* name;
    Standing main;
    Standing backup;
    StatisticsLoad::Source source;
    // Tells which of the two possible records is expected; source tells which file it came from.
    bool olderRead; // else the defaults
};

void PrintTo(const StandInRow& row, std::ostream* out)
{
    *out << row.name;
}

// A pipe or a folder in the place of a file counts as having no record: the other file serves if
// it can, and the defaults do if neither can.
constexpr StandInRow kStandIns[] = {
    {"FifoAsTheFile", Standing::Fifo, Standing::Absent, Source::Defaults, false},
    {"FifoAsTheFileWithACopy", Standing::Fifo, Standing::Older, Source::Backup, true},
    {"FifoAsTheCopy", Standing::Older, Standing::Fifo, Source::MainFile, true},
    {"FifosAsBoth", Standing::Fifo, Standing::Fifo, Source::Defaults, false},
    {"FolderAsTheFileWithACopy", Standing::Folder, Standing::Older, Source::Backup, true},
};

class StatisticsFileStandInTest : public StatisticsFileTest,
                                  public ::testing::WithParamInterface<StandInRow>
{
protected:
    // Returns nothing because ASSERT_EQ needs a void function. A failed assertion leaves only this
    // helper, not the test that called it.
    static void make(const fs::path& path, Standing standing)
    {
        // Runs for Absent too, so in this suite the "Stats" folder exists even when the copy does
        // not.
        fs::create_directories(path.parent_path());
        switch (standing) {
        case Standing::Absent:
            break;
        case Standing::Fifo:
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            break;
        case Standing::Folder:
            fs::create_directory(path);
            break;
        case Standing::Older:
            put(path, bytesOf(olderRecord()));
            break;
        }
    }
};

TEST_P(StatisticsFileStandInTest, OnlyRegularFilesAreReadAndNothingWaits)
{
    const StandInRow& row = GetParam();
    make(mainFile(), row.main);
    make(backupFile(), row.backup);
    // The read gets its own thread so that a blocked open becomes a failure and not a hung test
    // run. Without launch::async the call might be deferred, and wait_for would then never report
    // it as ready.
    auto read = std::async(std::launch::async, [this] { return readStatisticsFile(folder()); });
    // The failure is recorded without leaving the test: the future's destructor waits for the
    // thread, so a blocked reader has to be released first.
    if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the read waited on a pipe";
        // Ends each wait on a pipe: a writer that comes and goes gives the reader its end of file.
        do {
            for (const fs::path& path : {mainFile(), backupFile()}) {
                // With O_NONBLOCK this open fails at once when no reader has the pipe open, so the
                // release cannot block in its turn. Both paths are tried in each round, because a
                // reader freed from the first pipe may go on to wait at the second.
                const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) {
                    ::close(writer);
                }
            }
        } while (read.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
    }
    // get also rethrows an exception from the read, which fails the test.
    const StatisticsLoad load = read.get();
    EXPECT_EQ(load.source, row.source);
    EXPECT_EQ(load.record, row.olderRead ? olderRecord() : StatisticsRecord {});
}

INSTANTIATE_TEST_SUITE_P(StatisticsFileTest,
    StatisticsFileStandInTest,
    ::testing::ValuesIn(kStandIns),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvandel::engine
