// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpReply.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace corvandel::platform {
namespace {

struct PlainReplyRow
{
    const char* name;
    std::string_view received;
    // The reply read, or with `error` set the error.
    int status;
    const char* contentType;
    std::string_view body;
    const char* error = nullptr;
};

constexpr std::int64_t kMaxBody = 16;

constexpr PlainReplyRow kPlainReplies[] = {
    {"PageWithItsLength",
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n\r\n4.80",
        200,
        "text/plain",
        "4.80"},
    {"PageEndedByTheClose", "HTTP/1.0 200 OK\r\n\r\nhello", 200, "", "hello"},
    {"StatusLineWithoutAReason", "HTTP/1.0 204\r\n\r\n", 204, "", ""},
    {"BytesPastTheLengthAreLeft",
        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhello",
        200,
        "",
        "he"},
    {"NamesInAnyCaseAndBlanksAroundValues",
        "HTTP/1.1 200 OK\r\ncontent-length:\t3 \r\nCONTENT-TYPE:  text/html \r\n\r\nabc",
        200,
        "text/html",
        "abc"},
    {"SameLengthTwiceIsOne",
        "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 1\r\n\r\nx",
        200,
        "",
        "x"},
    {"IdentityEncodingIsPlain",
        "HTTP/1.1 200 OK\r\nContent-Encoding: identity\r\n\r\nplain",
        200,
        "",
        "plain"},
    {"RefusalComesWithoutItsBody",
        "HTTP/1.1 404 Not Found\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello",
        404,
        "",
        ""},
    {"ShorterThanAnnouncedIsCutShort",
        "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhello",
        0,
        "",
        "",
        "page cut short"},
    {"OverTheCapIsTooLarge",
        "HTTP/1.0 200 OK\r\n\r\nseventeen bytes!!",
        0,
        "",
        "",
        "page too large"},
    {"ChunkedBodyIsRefused",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
        0,
        "",
        "",
        "page not read (chunked or compressed)"},
    {"GzipBodyIsRefused",
        "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n\x1f\x8b\x08",
        0,
        "",
        "",
        "page not read (chunked or compressed)"},
    {"HeadNotWhole",
        "HTTP/1.1 200 OK\r\nContent-Le",
        0,
        "",
        "",
        "page not read (no whole reply head)"},
    {"SecondVersionOfHttp",
        "HTTP/2 200\r\n\r\nx",
        0,
        "",
        "",
        "page not read (bad reply status line)"},
    {"NoHttpAtAll",
        "SSH-2.0-OpenSSH_9.2\r\n\r\n",
        0,
        "",
        "",
        "page not read (bad reply status line)"},
    {"StatusOfTwoDigits",
        "HTTP/1.1 099 Low\r\n\r\n",
        0,
        "",
        "",
        "page not read (bad reply status line)"},
    {"FoldedHeaderLine",
        "HTTP/1.1 200 OK\r\nX-Note: a\r\n Content-Encoding: gzip\r\n\r\nx",
        0,
        "",
        "",
        "page not read (bad reply header line)"},
    {"BareLineBreakInAHeaderLine",
        "HTTP/1.1 200 OK\r\nContent-Type: text/html\nContent-Encoding: gzip\r\n\r\nx",
        0,
        "",
        "",
        "page not read (bad reply header line)"},
    {"LineWithoutAColon",
        "HTTP/1.1 200 OK\r\nnonsense\r\n\r\nx",
        0,
        "",
        "",
        "page not read (bad reply header line)"},
    {"TwoDifferentLengths",
        "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nxy",
        0,
        "",
        "",
        "page not read (bad reply header line)"},
    {"LengthWithASign",
        "HTTP/1.1 200 OK\r\nContent-Length: +1\r\n\r\nx",
        0,
        "",
        "",
        "page not read (bad reply header line)"},
    {"LengthPastEighteenDigits",
        "HTTP/1.1 200 OK\r\nContent-Length: 9223372036854775808\r\n\r\nx",
        0,
        "",
        "",
        "page not read (bad reply header line)"},
};

class PlainReplyTest : public ::testing::TestWithParam<PlainReplyRow>
{ };

TEST_P(PlainReplyTest, ReadsAPlainReplyOrSaysWhyNot)
{
    const PlainReplyRow& row = GetParam();
    const auto reply = readPlainReply(row.received, kMaxBody);
    if (row.error != nullptr) {
        ASSERT_FALSE(reply);
        EXPECT_EQ(reply.error(), row.error);
        return;
    }
    ASSERT_TRUE(reply) << reply.error();
    EXPECT_EQ(reply.value().head.status, row.status);
    EXPECT_EQ(reply.value().head.contentType, row.contentType);
    EXPECT_EQ(reply.value().body, row.body);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, PlainReplyTest, ::testing::ValuesIn(kPlainReplies), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(HttpReplyTest, HeadIsReadOnceItsBlankLineHasCome)
{
    const std::string whole = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhel";
    EXPECT_FALSE(readReplyHead(std::string_view(whole).substr(0, 36)).has_value());

    const auto head = readReplyHead(whole);
    ASSERT_TRUE(head.has_value());
    ASSERT_TRUE(*head) << head->error();
    EXPECT_EQ(head->value().status, 200);
    EXPECT_EQ(head->value().contentLength, 5);
    EXPECT_FALSE(head->value().encoded);
    EXPECT_EQ(head->value().size, 38U);
}

TEST(HttpReplyTest, HeadThatNeverEndsIsRefusedPastItsBound)
{
    const std::string start = "HTTP/1.1 200 OK\r\nX-Filler: ";
    const std::string within = start + std::string(kMaxReplyHeadBytes - start.size(), 'f');
    EXPECT_FALSE(readReplyHead(within).has_value()) << "it may still end";

    const auto endless = readReplyHead(within + "f");
    ASSERT_TRUE(endless.has_value());
    ASSERT_FALSE(*endless);
    EXPECT_EQ(endless->error(), "reply head too long");
    const auto ended = readReplyHead(within + "\r\n\r\n");
    ASSERT_TRUE(ended.has_value());
    EXPECT_FALSE(*ended) << "a whole head past the bound is refused too";
}

} // namespace
} // namespace corvandel::platform
