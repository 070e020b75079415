// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Log.h"

#include "support/WarningCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace corvandel::platform {
namespace {

struct QuoteRow
{
    const char* name;
    std::string_view text;
    const char* quoted;
};

constexpr QuoteRow kQuotes[] = {
    {"PlainText", "PeerPort", "\"PeerPort\""},
    {"QuotesAndBackslashesEscaped", R"(a"b\c)", R"("a\"b\\c")"},
    {"ControlBytesAsHex", std::string_view("a\0b\r\n\x7f", 6), R"("a\x00b\x0D\x0A\x7F")"},
    {"NonAsciiBytesAsHex", "caf\xc3\xa9", R"("caf\xC3\xA9")"},
    {"LongTextCutAtTheLimit",
        "0123456789012345678901234567890123456789012345678901234567890123456789",
        "\"012345678901234567890123456789012345678901234567890123456789\"..."},
};

class QuotedForLogTest : public ::testing::TestWithParam<QuoteRow>
{ };

TEST_P(QuotedForLogTest, ShowsOutsideTextSafely)
{
    EXPECT_EQ(quotedForLog(GetParam().text), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedForLogTest, ::testing::ValuesIn(kQuotes), [](const auto& info) {
        return std::string(info.param.name);
    });

struct CapRow
{
    const char* name;
    int warnings;
    int linesLogged;
    const char* closingLine; // "" for none
};

constexpr CapRow kCaps[] = {
    {"NoneLogsNothing", 0, 0, ""},
    {"TenAreAllLogged", 10, 10, ""},
    {"EleventhIsCountedOnly", 11, 11, "settings.ini: 11 warnings in all, the first 10 logged"},
    {"AMillionGiveElevenLines",
        1000000,
        11,
        "settings.ini: 1000000 warnings in all, the first 10 logged"},
};

class CappedWarningsTest : public ::testing::TestWithParam<CapRow>
{ };

TEST_P(CappedWarningsTest, LogsTheFirstTenThenTheCount)
{
    const CapRow& row = GetParam();
    const testing::WarningCapture capture;
    {
        CappedWarnings warnings("settings.ini");
        for (int i = 0; i < row.warnings; ++i) {
            warnings.warn("bad line " + std::to_string(i));
        }
    }
    ASSERT_EQ(capture.warnings().size(), std::size_t(row.linesLogged));
    for (int i = 0; i < std::min(row.linesLogged, 10); ++i) {
        EXPECT_EQ(capture.warnings()[std::size_t(i)], "bad line " + std::to_string(i));
    }
    if (*row.closingLine != '\0') {
        EXPECT_EQ(capture.warnings().back(), row.closingLine);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CappedWarningsTest, ::testing::ValuesIn(kCaps), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(CappedWarningsFinishTest, FinishTellsTheCountOnceAndStartsAnew)
{
    const testing::WarningCapture capture;
    CappedWarnings warnings("peer");
    for (int i = 0; i < 12; ++i) {
        warnings.warn("stray");
    }
    warnings.finish();
    warnings.finish();
    warnings.warn("next");
    EXPECT_EQ(capture.countHolding("stray"), 10);
    EXPECT_EQ(capture.countHolding("peer: 12 warnings in all"), 1);
    ASSERT_EQ(capture.warnings().size(), 12U);
    EXPECT_EQ(capture.warnings().back(), "next");
}

} // namespace
} // namespace corvandel::platform
