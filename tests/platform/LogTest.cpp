// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Log.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace corvandel::platform
