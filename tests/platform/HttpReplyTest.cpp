// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HttpReply.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace corvandel::platform {
namespace {

using Stage = ReplyReader::Stage;

// Replies read whole, or cut short by the close.
struct ReplyRow
{
    const char* name;
    std::string_view received;
    // The stage once the connection closed after the bytes: Done or CutShort.
    Stage stage;
    // The reply ended before the close: its length or its last chunk came.
    bool endsBeforeTheClose;
    int status;
    const char* contentType;
    std::string_view body;
    const char* compression = "";
};

constexpr ReplyRow kReplies[] = {
    {"PageWithItsLength",
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n\r\n4.80",
        Stage::Done,
        true,
        200,
        "text/plain",
        "4.80"},
    {"PageEndedByTheClose", "HTTP/1.0 200 OK\r\n\r\nhello", Stage::Done, false, 200, "", "hello"},
    {"StatusLineWithoutAReason", "HTTP/1.0 404\r\n\r\n", Stage::Done, false, 404, "", ""},
    {"NoContentEndsAtItsHeadWhateverItAnnounces",
        "HTTP/1.1 204 No Content\r\nContent-Length: 5\r\n\r\nhello",
        Stage::Done,
        true,
        204,
        "",
        ""},
    {"BytesPastTheLengthAreLeft",
        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhello",
        Stage::Done,
        true,
        200,
        "",
        "he"},
    {"NamesInAnyCaseAndBlanksAroundValues",
        "HTTP/1.1 200 OK\r\ncontent-length:\t3 \r\nCONTENT-TYPE:  text/html \r\n\r\nabc",
        Stage::Done,
        true,
        200,
        "text/html",
        "abc"},
    {"SameLengthTwiceIsOne",
        "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 1\r\n\r\nx",
        Stage::Done,
        true,
        200,
        "",
        "x"},
    {"IdentityEncodingIsPlain",
        "HTTP/1.1 200 OK\r\nContent-Encoding: identity\r\n\r\nplain",
        Stage::Done,
        false,
        200,
        "",
        "plain"},
    {"RefusalIsReadLikeAnyReply",
        "HTTP/1.1 404 Not Found\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello",
        Stage::CutShort,
        false,
        404,
        "",
        "hello"},
    {"ShorterThanAnnouncedIsCutShort",
        "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhello",
        Stage::CutShort,
        false,
        200,
        "",
        "hello"},
    {"BodyEndedByTheCloseKeepsEveryByte",
        "HTTP/1.0 200 OK\r\n\r\nseventeen bytes!!",
        Stage::Done,
        false,
        200,
        "",
        "seventeen bytes!!"},
    {"ChunkedBodyIsUndone",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
        Stage::Done,
        true,
        200,
        "",
        "hello"},
    {"ChunksWithExtensionsAndTrailers",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;name=\"v\"\r\nWiki\r\n5 ; x\r\n"
        "pedia\r\n0\r\nX-Trailer: 1\r\n\r\nignored",
        Stage::Done,
        true,
        200,
        "",
        "Wikipedia"},
    {"ChunkSizeWithLeadingZerosAndCapitals",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n000000000000000000A\r\n0123456789"
        "\r\n0\r\n\r\n",
        Stage::Done,
        true,
        200,
        "",
        "0123456789"},
    {"ChunkedWinsOverALength",
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n"
        "0\r\n\r\n",
        Stage::Done,
        true,
        200,
        "",
        "ok"},
    {"ChunksCutBeforeTheLastChunk",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n5\r\nwor",
        Stage::CutShort,
        false,
        200,
        "",
        "hellowor"},
    {"ChunksCutInTheTrailer",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\nX-T",
        Stage::CutShort,
        false,
        200,
        "",
        "ok"},
    {"GzipBodyIsMarkedCompressed",
        "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n\x1f\x8b\x08",
        Stage::Done,
        false,
        200,
        "",
        "\x1f\x8b\x08",
        "gzip"},
    {"CompressedInChunks",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\nContent-Encoding: br\r\n\r\n"
        "1\r\nz\r\n0\r\n\r\n",
        Stage::Done,
        true,
        200,
        "",
        "z",
        "gzip, br"},
    {"InterimReplyIsPassedOver",
        "HTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2"
        "\r\n\r\nok",
        Stage::Done,
        true,
        200,
        "",
        "ok"},
};

// Bytes that are no reply this reader takes.
struct RefusalRow
{
    const char* name;
    std::string_view received;
    // The reader refuses them before the connection closes.
    bool beforeTheClose;
    const char* error;
};

constexpr RefusalRow kRefusals[] = {
    {"ChunkSizeNotHexadecimal",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhello",
        true,
        "bad chunk"},
    {"ChunkSizeOfSixteenDigits",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1000000000000000\r\nx",
        true,
        "bad chunk"},
    {"ChunkSizeWithASign",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n+5\r\nhello\r\n0\r\n\r\n",
        true,
        "bad chunk"},
    {"ChunkWithoutItsLineEnd",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nokXX0\r\n\r\n",
        true,
        "bad chunk"},
    {"ChunkSizeLineWithABareLineBreak",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\nok\r\n0\r\n\r\n",
        true,
        "bad chunk"},
    {"ChunkSizeFollowedByAWord",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2 ok\r\nok\r\n0\r\n\r\n",
        true,
        "bad chunk"},
    {"NothingBeforeTheClose", "", false, "no reply"},
    {"HeadNotWhole", "HTTP/1.1 200 OK\r\nContent-Le", false, "no whole reply head"},
    {"SecondVersionOfHttp", "HTTP/2 200\r\n\r\nx", true, "bad reply status line"},
    {"NoHttpAtAll", "SSH-2.0-OpenSSH_9.2\r\n\r\n", true, "bad reply status line"},
    {"StatusOfTwoDigits", "HTTP/1.1 099 Low\r\n\r\n", true, "bad reply status line"},
    {"FoldedHeaderLine",
        "HTTP/1.1 200 OK\r\nX-Note: a\r\n Content-Encoding: gzip\r\n\r\nx",
        true,
        "bad reply header line"},
    {"BareLineBreakInAHeaderLine",
        "HTTP/1.1 200 OK\r\nContent-Type: text/html\nContent-Encoding: gzip\r\n\r\nx",
        true,
        "bare line feed in the reply head"},
    {"BareLineFeedsOnly",
        "HTTP/1.1 200 OK\nContent-Length: 2\n\nhi",
        true,
        "bare line feed in the reply head"},
    {"LineWithoutAColon", "HTTP/1.1 200 OK\r\nnonsense\r\n\r\nx", true, "bad reply header line"},
    {"TwoDifferentLengths",
        "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nxy",
        true,
        "bad reply header line"},
    {"LengthWithASign",
        "HTTP/1.1 200 OK\r\nContent-Length: +1\r\n\r\nx",
        true,
        "bad reply header line"},
    {"LengthPastEighteenDigits",
        "HTTP/1.1 200 OK\r\nContent-Length: 9223372036854775808\r\n\r\nx",
        true,
        "bad reply header line"},
};

// What a reader made of one connection's bytes.
struct Read
{
    Stage stageBeforeTheClose = Stage::Head;
    Stage stage = Stage::Head;
    ReplyHead head;
    std::string body;
    std::string error;
};

// Reads `received` as it would come over a connection, at most `step` bytes at a time, then
// closes the connection.
Read readReply(std::string_view received, std::size_t step)
{
    ReplyReader reader;
    Read read;
    std::size_t offset = 0;
    while (offset < received.size()
        && (reader.stage() == Stage::Head || reader.stage() == Stage::Body)) {
        std::string_view body;
        offset += reader.take(received.substr(offset, step), body);
        read.body += body;
    }
    read.stageBeforeTheClose = reader.stage();
    reader.closed();
    read.stage = reader.stage();
    if (read.stage != Stage::Failed) {
        read.head = reader.head();
    }
    read.error = reader.error();
    return read;
}

// Every row is read whole and a byte at a time, with the same result.
constexpr std::size_t kAByteAtATime = 1;
constexpr std::size_t kWhole = 1 << 20;

class ReplyReaderTest : public ::testing::TestWithParam<ReplyRow>
{ };

TEST_P(ReplyReaderTest, ReadsTheReplyWholeOrAByteAtATime)
{
    const ReplyRow& row = GetParam();
    for (const std::size_t step : {kWhole, kAByteAtATime}) {
        SCOPED_TRACE(step == kAByteAtATime ? "a byte at a time" : "whole");
        const Read read = readReply(row.received, step);
        EXPECT_EQ(read.stage, row.stage);
        EXPECT_EQ(read.stageBeforeTheClose == row.stage, row.endsBeforeTheClose);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.head.status, row.status);
        EXPECT_EQ(read.head.contentType, row.contentType);
        EXPECT_EQ(read.head.compression, row.compression);
        EXPECT_EQ(read.body, row.body);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyReaderTest, ::testing::ValuesIn(kReplies), [](const auto& info) {
        return std::string(info.param.name);
    });

class ReplyRefusalTest : public ::testing::TestWithParam<RefusalRow>
{ };

TEST_P(ReplyRefusalTest, RefusesTheBytesWholeOrAByteAtATime)
{
    const RefusalRow& row = GetParam();
    for (const std::size_t step : {kWhole, kAByteAtATime}) {
        SCOPED_TRACE(step == kAByteAtATime ? "a byte at a time" : "whole");
        const Read read = readReply(row.received, step);
        EXPECT_EQ(read.stage, Stage::Failed);
        EXPECT_EQ(read.stageBeforeTheClose == Stage::Failed, row.beforeTheClose);
        EXPECT_EQ(read.error, row.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ReplyRefusalTest, ::testing::ValuesIn(kRefusals), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(HttpReplyTest, RedirectKeepsItsReasonAndLocation)
{
    const auto head = readReplyHead("HTTP/1.1 302 Moved Away \r\nLocation:  /v2.html \r\n\r\n");
    ASSERT_TRUE(head.has_value());
    ASSERT_TRUE(*head) << head->error();
    EXPECT_EQ(head->value().reason, "Moved Away");
    EXPECT_EQ(head->value().location, "/v2.html");
}

TEST(HttpReplyTest, EndlessHeadIsRefusedAtItsBoundAndNoMoreIsTaken)
{
    ReplyReader reader;
    const std::string flood = "HTTP/1.1 200 OK\r\nX-Endless: " + std::string(1 << 20, 'f');
    std::size_t taken = 0;
    for (std::size_t offset = 0; offset < flood.size(); offset += 4096) {
        std::string_view body;
        taken += reader.take(std::string_view(flood).substr(offset, 4096), body);
        EXPECT_TRUE(body.empty());
    }
    EXPECT_EQ(reader.stage(), Stage::Failed);
    EXPECT_EQ(reader.error(), "reply head too long");
    EXPECT_EQ(taken, kMaxReplyHeadBytes);
}

TEST(HttpReplyTest, EndlessInterimRepliesAreRefusedAtTheHeadsBound)
{
    ReplyReader reader;
    std::string flood;
    while (flood.size() < 4 * kMaxReplyHeadBytes) {
        flood += "HTTP/1.1 100 Continue\r\n\r\n";
    }
    std::size_t taken = 0;
    while (taken < flood.size() && reader.stage() == Stage::Head) {
        std::string_view body;
        taken += reader.take(std::string_view(flood).substr(taken, 4096), body);
    }
    EXPECT_EQ(reader.stage(), Stage::Failed);
    EXPECT_EQ(reader.error(), "reply head too long");
    EXPECT_LE(taken, kMaxReplyHeadBytes);
}

TEST(HttpReplyTest, AFewInterimRepliesStillLetTheReplyThrough)
{
    const Read read =
        readReply("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a.css>\r\n\r\n"
                  "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi",
            kWhole);
    EXPECT_EQ(read.stage, Stage::Done);
    EXPECT_EQ(read.head.status, 200);
    EXPECT_EQ(read.body, "hi");
}

TEST(HttpReplyTest, EndlessChunkLinesAreRefusedAtTheirBound)
{
    for (const std::string_view start : {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;",
             "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX-Trailer: "}) {
        const std::string flood = std::string(start) + std::string(1 << 20, 'e');
        const Read read = readReply(flood, 4096);
        EXPECT_EQ(read.stageBeforeTheClose, Stage::Failed) << start;
        EXPECT_EQ(read.error, "bad chunk") << start;
    }
}

TEST(HttpReplyTest, HeadIsReadOnceItsBlankLineHasCome)
{
    const std::string whole = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhel";
    EXPECT_FALSE(readReplyHead(std::string_view(whole).substr(0, 36)).has_value());

    const auto head = readReplyHead(whole);
    ASSERT_TRUE(head.has_value());
    ASSERT_TRUE(*head) << head->error();
    EXPECT_EQ(head->value().status, 200);
    EXPECT_EQ(head->value().contentLength, 5);
    EXPECT_FALSE(head->value().chunked);
    EXPECT_EQ(head->value().compression, "");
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
