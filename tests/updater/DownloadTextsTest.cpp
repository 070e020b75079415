// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/DownloadTexts.h"

#include <gtest/gtest.h>

namespace corvandel::updater {
namespace {

struct SizeRow
{
    const char* name;
    std::int64_t kilobytes;
    const char* english;
    const char* french;
};

constexpr SizeRow kSizeRows[] = {
    {"Nothing", 0, "0 KB", "0 KO"},
    {"Kilobytes", 500, "500 KB", "500 KO"},
    {"LastKilobytes", 999, "999 KB", "999 KO"},
    {"FirstMegabytes", 1000, "0.98 MB", "0,98 MO"},
    {"TwoMegabytes", 2048, "2.00 MB", "2,00 MO"},
    {"FiveMillionBytes", 5000, "4.88 MB", "4,88 MO"},
    {"PastSixteenBits", 40000, "39.06 MB", "39,06 MO"},
    {"GroupedThousands", 2'048'000, "2,000.00 MB", "2\u00a0000,00 MO"},
};

class SizeTextTest : public ::testing::TestWithParam<SizeRow>
{ };

TEST_P(SizeTextTest, ShowsKilobytesThenMegabytesWithTwoDecimals)
{
    const SizeRow& row = GetParam();
    EXPECT_EQ(sizeText(row.kilobytes, false), row.english);
    EXPECT_EQ(sizeText(row.kilobytes, true), row.french);
}

INSTANTIATE_TEST_SUITE_P(Rows, SizeTextTest, ::testing::ValuesIn(kSizeRows), [](const auto& info) {
    return std::string(info.param.name);
});

struct ElapsedRow
{
    const char* name;
    std::int32_t seconds;
    const char* text;
};

constexpr ElapsedRow kElapsedRows[] = {
    {"Start", 0, "00 : 00"},
    {"NineSeconds", 9, "00 : 09"},
    {"OneMinute", 60, "01 : 00"},
    {"TwentySixMinutes", 1560, "26 : 00"},
    {"OneHour", 3600, "60 : 00"},
    {"PastSixteenBits", 32768, "546 : 08"},
    {"LongestCount", 2147483647, "35791394 : 07"},
};

class ElapsedTextTest : public ::testing::TestWithParam<ElapsedRow>
{ };

TEST_P(ElapsedTextTest, ShowsMinutesAndSeconds)
{
    EXPECT_EQ(elapsedText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ElapsedTextTest, ::testing::ValuesIn(kElapsedRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(DownloadTextsTest, KilobytesRoundToTheNearest)
{
    EXPECT_EQ(kilobytesOf(0), 0);
    EXPECT_EQ(kilobytesOf(499), 0);
    EXPECT_EQ(kilobytesOf(501), 1);
    EXPECT_EQ(kilobytesOf(1500), 2);
    EXPECT_EQ(kilobytesOf(2500), 2);
    EXPECT_EQ(kilobytesOf(5'000'000), 5000);
    EXPECT_EQ(kilobytesOf(32'767'500), 32768) << "no 16-bit limit";
    EXPECT_EQ(kilobytesOf(10'000'000'000'000), 10'000'000'000);
}

TEST(DownloadTextsTest, PercentDoneTruncatesAndReachesAHundredOnlyWhenWhole)
{
    EXPECT_EQ(percentDone(0, 100), 0);
    EXPECT_EQ(percentDone(50, -1), 0);
    EXPECT_EQ(percentDone(1234567, 5000000), 24);
    EXPECT_EQ(percentDone(999'999'999'999, 1'000'000'000'000), 99);
    EXPECT_EQ(percentDone(100, 100), 100);
    EXPECT_EQ(percentDone(200, 100), 100);
}

TEST(DownloadTextsTest, SpeedInWholeKilobytesASecond)
{
    EXPECT_EQ(speedText(0, false), "0 KB/s");
    EXPECT_EQ(speedText(250'000, false), "250 KB/s");
    EXPECT_EQ(speedText(1'234'567'890, false), "1,234,568 KB/s");
    EXPECT_EQ(speedText(1'234'567'890, true), "1\u00a0234\u00a0568 KO/s");
}

} // namespace
} // namespace corvandel::updater
