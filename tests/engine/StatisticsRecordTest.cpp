// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/StatisticsRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <vector>

namespace corvandel::engine {
namespace {

// A record whose every field differs, with the bytes the layout gives it, worked out by hand.
StatisticsRecord sampleRecord()
{
    StatisticsRecord record;
    record.languageCode = 1;
    record.gameLengthCode = 1;
    // 74565 fills three bytes with different values, so a swapped byte order cannot go unseen.
    // PlayerGamesWon takes 99999, the largest total that still decodes without repair.
    record.statistics.ComputerGamesWon = 0x00012345; // 74565
    record.statistics.PlayerGamesWon = 99999; // 0x0001869F
    record.statistics.ComputerSkunks = 258; // 0x0102
    record.statistics.PlayerSkunks = 7;
    // The four series stay apart and in range: player scores run 110 to 121, computer scores 40 to
    // 51, player best counts 0 to 11, computer best counts 29 down to 18. A swapped side or a
    // shifted index therefore changes the bytes.
    for (std::size_t i = 0; i < 12; ++i) {
        record.statistics.PlayerScoreHistory[i] = static_cast<std::uint8_t>(110 + i);
        record.statistics.ComputerScoreHistory[i] = static_cast<std::uint8_t>(40 + i);
        record.statistics.PlayerBestCountHistory[i] = static_cast<std::uint8_t>(i);
        record.statistics.ComputerBestCountHistory[i] = static_cast<std::uint8_t>(29 - i);
    }
    record.marathonCode = 1;
    record.MarathonLength = 10;
    record.PlayerMarathonWins = 3;
    record.ComputerMarathonWins = 9;
    return record;
}

// Written out without calling the encoder, so a mistake shared by encoder and decoder still fails.
// The damage rows and layoutFields() repeat these offsets, so a change of layout has to be made in
// all three places.
StatisticsBytes sampleBytes()
{
    StatisticsBytes bytes {};
    // Two 16-bit codes at 0 and 2, then four 32-bit totals at 4, 8, 12 and 16, each low byte
    // first: 0x00012345 becomes 45 23 01 00.
    const std::uint8_t head[] = {0x01,
        0x00,
        0x01,
        0x00,
        0x45,
        0x23,
        0x01,
        0x00,
        0x9F,
        0x86,
        0x01,
        0x00,
        0x02,
        0x01,
        0x00,
        0x00,
        0x07,
        0x00,
        0x00,
        0x00};
    std::copy(std::begin(head), std::end(head), bytes.begin());
    // Scores are interleaved by game, player before computer: entry 0 takes bytes 20 and 21, entry
    // 11 takes bytes 42 and 43.
    for (std::size_t i = 0; i < 12; ++i) {
        bytes[20 + 2 * i] = static_cast<std::uint8_t>(110 + i);
        bytes[21 + 2 * i] = static_cast<std::uint8_t>(40 + i);
    }
    // The marathon code is a single byte at 44, so the three 16-bit values after it start at the
    // odd offsets 45, 47 and 49, with no padding between them.
    const std::uint8_t marathon[] = {0x01, 0x0A, 0x00, 0x03, 0x00, 0x09, 0x00};
    std::copy(std::begin(marathon), std::end(marathon), bytes.begin() + 44);
    // The best counts follow the marathon block instead of the scores, again player before
    // computer; the last pair lies at 73 and 74.
    for (std::size_t i = 0; i < 12; ++i) {
        bytes[51 + 2 * i] = static_cast<std::uint8_t>(i);
        bytes[52 + 2 * i] = static_cast<std::uint8_t>(29 - i);
    }
    return bytes;
}

TEST(StatisticsRecordTest, EncodesEveryFieldAtItsOffset)
{
    EXPECT_EQ(encodeStatisticsRecord(sampleRecord()), sampleBytes());
}

TEST(StatisticsRecordTest, DecodesTheBytesBack)
{
    const StatisticsBytes bytes = sampleBytes();
    const DecodedStatisticsRecord record = decodeStatisticsRecord(bytes);
    EXPECT_EQ(record.record, sampleRecord());
    EXPECT_EQ(record.fieldsRepaired, 0);
    EXPECT_TRUE(record.whole);
}

TEST(StatisticsRecordTest, BytesBeyondTheRecordAreIgnored)
{
    const StatisticsBytes bytes = sampleBytes();
    std::vector<std::uint8_t> longer(bytes.begin(), bytes.end());
    // 0xEE is 238, too high for a score or a best count, so reading the tail as fields would show
    // up as repairs or changed values.
    longer.resize(100, 0xEE);
    EXPECT_EQ(decodeStatisticsRecord(longer), (DecodedStatisticsRecord {sampleRecord(), 0}));
}

TEST(StatisticsRecordTest, DefaultsAreEnglishGameOf121WithoutMarathon)
{
    const StatisticsRecord defaults;
    EXPECT_FALSE(defaults.isFrench());
    EXPECT_FALSE(defaults.isSpeedGame());
    EXPECT_FALSE(defaults.isMarathonOn());
    EXPECT_EQ(defaults.MarathonLength, 1);
    // The defaults must themselves decode without a repair, because a damaged field is replaced by
    // its default and has to survive the next write and read.
    EXPECT_EQ(decodeStatisticsRecord(encodeStatisticsRecord(defaults)),
        (DecodedStatisticsRecord {defaults, 0}));
}

// The three codes go into a record; the three flags are what isFrench(), isSpeedGame() and
// isMarathonOn() must answer after a trip through the bytes.
struct CodeRow
{
    const char* name;
    std::int16_t languageCode;
    std::int16_t gameLengthCode;
    std::uint8_t marathonCode;
    bool french;
    bool speedGame;
    bool marathon;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages instead of its raw bytes.
void PrintTo(const CodeRow& row, std::ostream* out)
{
    *out << row.name;
}

// A marathon of 3 games with no win yet, so the code alone decides.
constexpr CodeRow kCodes[] = {
    {"AllZero", 0, 0, 0, false, false, false},
    {"AllOne", 1, 1, 1, true, true, true},
    {"DamagedLanguageReadsAsFrench", 2, 0, 0, true, false, false},
    {"DamagedLengthReadsAsGameOf61", 0, 5, 0, false, true, false},
    {"NegativeCodesReadAsSet", -1, -1, 200, true, true, true},
};

class StatisticsRecordCodesTest : public ::testing::TestWithParam<CodeRow>
{ };

TEST_P(StatisticsRecordCodesTest, AnyCodeButZeroIsSet)
{
    const CodeRow& row = GetParam();
    StatisticsRecord record;
    record.languageCode = row.languageCode;
    record.gameLengthCode = row.gameLengthCode;
    record.marathonCode = row.marathonCode;
    // The default length of 1 would keep isMarathonOn() false whatever the code is.
    record.MarathonLength = 3;
    // Going through the bytes shows that the decoder does not treat an odd code as damage and
    // reset it to zero: a language code of 2 or -1 must still read as French.
    const StatisticsRecord read = decodeStatisticsRecord(encodeStatisticsRecord(record)).record;
    EXPECT_EQ(read.isFrench(), row.french);
    EXPECT_EQ(read.isSpeedGame(), row.speedGame);
    EXPECT_EQ(read.isMarathonOn(), row.marathon);
}

// The row name becomes part of the test name, so it must be unique within the table and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(StatisticsRecordTest,
    StatisticsRecordCodesTest,
    ::testing::ValuesIn(kCodes),
    [](const auto& info) { return std::string(info.param.name); });

struct MarathonRow
{
    const char* name;
    std::uint8_t marathonCode;
    std::int16_t length;
    std::int16_t playerWins;
    std::int16_t computerWins;
    bool on;
};

void PrintTo(const MarathonRow& row, std::ostream* out)
{
    *out << row.name;
}

// Each row that expects false breaks just one condition: a nonzero code, a length of at least 2,
// or wins below the length for both sides. With a length of 10, 9 wins each still run; with a
// length of 3, a third win by either side ends it.
constexpr MarathonRow kMarathons[] = {
    {"LengthTwoWithoutWins", 1, 2, 0, 0, true},
    {"LengthTenOneWinShort", 1, 10, 9, 9, true},
    {"LengthOneIsNoMarathon", 1, 1, 0, 0, false},
    {"PlayerWinsReachedTheLength", 1, 3, 3, 0, false},
    {"ComputerWinsReachedTheLength", 1, 3, 0, 3, false},
    {"CodeZero", 0, 5, 0, 0, false},
};

class StatisticsRecordMarathonTest : public ::testing::TestWithParam<MarathonRow>
{ };

TEST_P(StatisticsRecordMarathonTest, RunsOnlyForALengthOfTwoToTenThatNoSideHasReached)
{
    const MarathonRow& row = GetParam();
    StatisticsRecord record;
    record.marathonCode = row.marathonCode;
    record.MarathonLength = row.length;
    record.PlayerMarathonWins = row.playerWins;
    record.ComputerMarathonWins = row.computerWins;
    // The predicate is asked directly, without encoding, so no repair by the decoder can influence
    // the answer.
    EXPECT_EQ(record.isMarathonOn(), row.on);
}

INSTANTIATE_TEST_SUITE_P(StatisticsRecordTest,
    StatisticsRecordMarathonTest,
    ::testing::ValuesIn(kMarathons),
    [](const auto& info) { return std::string(info.param.name); });

struct DamageRow
{
    const char* name;
    std::size_t offset;
    int width; // bytes of the field
    std::uint32_t value; // written little-endian over the field
    // True when the value is still in range: it must then come back unchanged and count as no
    // repair.
    bool sound;
};

void PrintTo(const DamageRow& row, std::ostream* out)
{
    *out << row.name;
}

// Pairs of rows stand on both sides of a limit: score 121 stays and 122 goes, best count 29 stays
// and 30 goes, marathon length 10 stays and 11 goes, total 99999 stays and 100000 goes. 0xFFFF
// over two bytes reads as -1, and 0x80000000 is the lowest 32-bit value.
constexpr DamageRow kDamages[] = {
    {"MarathonLengthZero", 45, 2, 0, false},
    {"MarathonLengthEleven", 45, 2, 11, false},
    {"MarathonLengthTen", 45, 2, 10, true},
    {"MarathonLengthNegative", 45, 2, 0xFFFF, false},
    {"PlayerMarathonWinsEleven", 47, 2, 11, false},
    {"ComputerMarathonWinsNegative", 49, 2, 0xFFFF, false},
    {"PlayerScore122", 20, 1, 122, false},
    {"PlayerScore130", 20, 1, 130, false},
    {"PlayerScore121", 20, 1, 121, true},
    {"OldestComputerScore200", 43, 1, 200, false},
    {"PlayerBestCount30", 51, 1, 30, false},
    {"OldestComputerBestCount29", 74, 1, 29, true},
    {"ComputerGamesWonNegative", 4, 4, 0x80000000, false},
    {"PlayerGamesWon100000", 8, 4, 100000, false},
    {"PlayerGamesWon99999", 8, 4, 99999, true},
    {"PlayerSkunks100000", 16, 4, 100000, false},
};

// The sample record with one field overwritten.
StatisticsBytes spoilt(const DamageRow& row)
{
    StatisticsBytes bytes = sampleBytes();
    // Low byte first, as in the layout: 100000 is 0x000186A0, so at offset 8 the bytes become A0
    // 86 01 00. The width may not exceed 4, the size of the value.
    for (int k = 0; k < row.width; ++k) {
        bytes[row.offset + static_cast<std::size_t>(k)] =
            static_cast<std::uint8_t>((row.value >> (8 * k)) & 0xFF);
    }
    return bytes;
}

class StatisticsRecordDamageTest : public ::testing::TestWithParam<DamageRow>
{ };

TEST_P(StatisticsRecordDamageTest, FieldOutOfRangeTakesItsDefaultAndTheOthersKeepTheirValues)
{
    const DamageRow& row = GetParam();
    const StatisticsBytes bytes = spoilt(row);
    const DecodedStatisticsRecord read = decodeStatisticsRecord(bytes);
    // Repairs are counted by field, not by byte: a damaged four-byte total still counts as one.
    EXPECT_EQ(read.fieldsRepaired, row.sound ? 0 : 1);
    // Written back, the record differs from the spoilt bytes only in the damaged field, which
    // holds its default: a marathon length of 1, else 0.
    const StatisticsBytes back = encodeStatisticsRecord(read.record);
    for (std::size_t offset = 0; offset < kStatisticsRecordSize; ++offset) {
        const bool inField =
            offset >= row.offset && offset < row.offset + static_cast<std::size_t>(row.width);
        // For a sound row the overwritten bytes are compared as well, since the new value has to
        // be kept.
        if (!inField || row.sound) {
            EXPECT_EQ(back[offset], bytes[offset]) << "offset " << offset;
        } else {
            // A default length of 1 is stored as 01 at offset 45 and 00 at offset 46, so 45 is the
            // one offset that expects a 1.
            const std::uint8_t expected = offset == 45 ? 1 : 0;
            EXPECT_EQ(back[offset], expected) << "offset " << offset;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StatisticsRecordTest,
    StatisticsRecordDamageTest,
    ::testing::ValuesIn(kDamages),
    [](const auto& info) { return std::string(info.param.name); });

// The bytes a field occupies, used to tell whether a file cut at some length still holds all of
// it.
struct Field
{
    std::size_t offset;
    std::size_t width;
};

// The fields of the layout in file order: codes, totals, score pairs, marathon, best-count pairs.
std::vector<Field> layoutFields()
{
    std::vector<Field> fields = {{0, 2}, {2, 2}, {4, 4}, {8, 4}, {12, 4}, {16, 4}};
    // Each score is a field of its own, so a cut between the two bytes of a pair keeps the
    // player's score and loses the computer's.
    for (std::size_t offset = 20; offset < 44; ++offset) {
        fields.push_back({offset, 1});
    }
    fields.insert(fields.end(), {{44, 1}, {45, 2}, {47, 2}, {49, 2}});
    for (std::size_t offset = 51; offset < 75; ++offset) {
        fields.push_back({offset, 1});
    }
    return fields;
}

TEST(StatisticsRecordTest, ShortBytesKeepTheFieldsTheyHoldAndTheRestReadAsZero)
{
    const StatisticsBytes bytes = sampleBytes();
    std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    // Padding to 80 lets the loop also try lengths past the end of the record, which must decode
    // as whole.
    file.resize(80, 0);
    for (std::size_t length = 0; length <= 80; ++length) {
        // Each field that does not wholly fit holds 0, the marathon length 1.
        StatisticsBytes expected = bytes;
        for (const Field& field : layoutFields()) {
            // A field is kept or dropped as a unit. At length 10 two bytes of PlayerGamesWon (8 to
            // 11) are present, yet it must read as 0; the marathon length at 45 needs a length of
            // at least 47.
            if (field.offset + field.width > length) {
                std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(field.offset),
                    field.width,
                    std::uint8_t {0});
                if (field.offset == 45) {
                    expected[45] = 1;
                }
            }
        }
        const DecodedStatisticsRecord read = decodeStatisticsRecord(std::span(file).first(length));
        EXPECT_EQ(encodeStatisticsRecord(read.record), expected) << length;
        // A field that is cut off takes its default but is not counted as repaired; only the whole
        // flag reports the shortage.
        EXPECT_EQ(read.fieldsRepaired, 0) << length;
        EXPECT_EQ(read.whole, length >= kStatisticsRecordSize) << length;
    }
}

TEST(StatisticsRecordTest, EmptyBytesGiveTheDefaults)
{
    // The third value is spelled out here because the two-value form used for complete records
    // leaves the flag at its default.
    EXPECT_EQ(
        decodeStatisticsRecord({}), (DecodedStatisticsRecord {StatisticsRecord {}, 0, false}));
}

TEST(StatisticsRecordTest, RandomGarbageNeverGivesAnOutOfRangeField)
{
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 engine(75);
    std::uniform_int_distribution<int> byte(0, 255);
    // Lengths up to 120 mix empty, cut, complete and overlong input.
    std::uniform_int_distribution<std::size_t> length(0, 120);
    int sound = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        std::vector<std::uint8_t> garbage(length(engine));
        for (auto& b : garbage) {
            b = static_cast<std::uint8_t>(byte(engine));
        }
        // Purely random bytes would seldom decode without repairs, so this branch supplies nearly
        // sound records. The size check also guards the copy below, which needs room for the
        // complete record.
        if (garbage.size() >= kStatisticsRecordSize && trial % 2 == 0) {
            // Half the long ones start from a sound record with a few bytes spoilt.
            const StatisticsBytes good = sampleBytes();
            std::copy(good.begin(), good.end(), garbage.begin());
            // XOR with a nonzero mask always changes the byte it hits, and the remainder moves the
            // hit along the record from trial to trial.
            garbage[static_cast<std::size_t>(trial) % kStatisticsRecordSize] ^= 0x5A;
        }
        const DecodedStatisticsRecord read = decodeStatisticsRecord(garbage);
        EXPECT_EQ(read.whole, garbage.size() >= kStatisticsRecordSize);
        sound += read.whole && read.fieldsRepaired == 0 ? 1 : 0;
        // Whatever was repaired is in range now: written and read again, it stays.
        EXPECT_EQ(decodeStatisticsRecord(encodeStatisticsRecord(read.record)),
            (DecodedStatisticsRecord {read.record, 0}));
        EXPECT_GE(read.record.MarathonLength, 1);
        EXPECT_LE(read.record.MarathonLength, 10);
        EXPECT_LE(read.record.statistics.PlayerGamesWon, 99999);
        EXPECT_GE(read.record.statistics.PlayerGamesWon, 0);
    }
    // Without this, the loop could pass with each record damaged or short, never having met a
    // sound one.
    EXPECT_GT(sound, 0);
}

} // namespace
} // namespace corvandel::engine
