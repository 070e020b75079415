// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/InfoImage.h"

#include "pictures/HeaderBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace corvandel::pictures {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds small PNG, GIF, BMP and JPEG files byte by byte and checks what the header reader makes
// of them. The append helpers write numbers in either byte order, the builders use them for one
// format each, and a table pairs each file with the expected result. Each row is read through
// InfoImage from disk, and also from memory through small windows that must agree with a read of
// the whole. Folders, pipes, missing files and failing reads have tests of their own.
void appendBE16(Bytes& bytes, unsigned value)
{
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

void appendBE32(Bytes& bytes, std::uint32_t value)
{
    appendBE16(bytes, value >> 16);
    appendBE16(bytes, value & 0xFFFF);
}

void appendLE16(Bytes& bytes, unsigned value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Low half first, so 70000, which is 0x00011170, becomes 70 11 01 00; the first two bytes alone
// read as 0x1170, that is 4464.
void appendLE32(Bytes& bytes, std::uint32_t value)
{
    appendLE16(bytes, value & 0xFFFF);
    appendLE16(bytes, value >> 16);
}

// The signature and the IHDR chunk: width at bytes 16..19, height at 20..23.
Bytes png(std::uint32_t width, std::uint32_t height)
{
    Bytes bytes {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The chunk's length counts its data alone: two sizes of 4 bytes and five single bytes. Name
    // and checksum aren't included.
    appendBE32(bytes, 13);
    bytes.insert(bytes.end(), {'I', 'H', 'D', 'R'});
    appendBE32(bytes, width);
    appendBE32(bytes, height);
    // Five bytes of IHDR data, then four in the place of the checksum. These are fixed whatever
    // the size, and the rows still expect a successful read, so the reader must not depend on
    // them.
    bytes.insert(bytes.end(), {8, 2, 0, 0, 0, 0x12, 0x34, 0x56, 0x78});
    return bytes;
}

// The logical screen: width at bytes 6..7, height at 8..9.
Bytes gif(unsigned width, unsigned height)
{
    Bytes bytes {'G', 'I', 'F', '8', '9', 'a'};
    appendLE16(bytes, width);
    appendLE16(bytes, height);
    bytes.insert(bytes.end(), {0xF7, 0, 0});
    return bytes;
}

// The file header and the info header: width at bytes 18..21, height at 22..25.
Bytes bmp(std::int32_t width, std::int32_t height)
{
    Bytes bytes {'B', 'M'};
    appendLE32(bytes, 54);
    appendLE32(bytes, 0);
    appendLE32(bytes, 54);
    appendLE32(bytes, 40);
    appendLE32(bytes, static_cast<std::uint32_t>(width));
    // A negative height marks a top-down bitmap and is written in two's complement: -600 starts
    // with the bytes A8 FD, which as a signed 16-bit number give -600 again.
    appendLE32(bytes, static_cast<std::uint32_t>(height));
    appendLE16(bytes, 1);
    appendLE16(bytes, 24);
    bytes.resize(54, 0);
    return bytes;
}

// The optional pieces of a built JPEG that the search for the frame segment has to cope with. The
// defaults leave a plain baseline file.
struct JpegParts
{
    // The rows expect a size for 0xC0 to 0xC3. For 0xC5 and 0xCF the read succeeds too, but as
    // kind Other with size 0 by 0.
    std::uint8_t frameMarker = 0xC0;
    std::size_t junkBefore = 0;
    std::size_t fillBytes = 0;
    bool huffmanTable = false;
    std::size_t bigSegment = 0;
};

// SOI, a 16-byte APP0 segment (bytes 2..19), the optional parts, then the frame segment with its
// height and width, and some zero bytes after.
Bytes jpeg(unsigned width, unsigned height, JpegParts parts = {})
{
    Bytes bytes(parts.junkBefore, 'x');
    bytes.insert(bytes.end(), {0xFF, 0xD8, 0xFF, 0xE0});
    appendBE16(bytes, 16);
    bytes.insert(bytes.end(), {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    if (parts.bigSegment > 0) {
        bytes.insert(bytes.end(), {0xFF, 0xE1});
        appendBE16(bytes, static_cast<unsigned>(parts.bigSegment));
        // The length counts its own two bytes, so 40000 leaves 39998 bytes of content. Each is
        // 0xC0, the code of a baseline frame, but without 0xFF before it; the reader has to step
        // over them and not take one for a marker.
        bytes.resize(bytes.size() + parts.bigSegment - 2, 0xC0);
    }
    if (parts.huffmanTable) {
        // 0xC4 lies among the frame codes but starts a Huffman table, so it has to be skipped by
        // its length: 5, for the length itself and three bytes.
        bytes.insert(bytes.end(), {0xFF, 0xC4, 0x00, 0x05, 0x00, 0x01, 0x02});
    }
    bytes.insert(bytes.end(), parts.fillBytes, 0xFF);
    bytes.insert(bytes.end(), {0xFF, parts.frameMarker});
    // 17 is 2 for the length, 1 for the precision, 4 for the sizes, 1 for the component count and
    // 3 for each of three components. The component bytes are among the zeros added at the end.
    appendBE16(bytes, 17);
    bytes.push_back(8);
    // JPEG stores the height before the width, unlike the other formats here.
    appendBE16(bytes, height);
    appendBE16(bytes, width);
    bytes.push_back(3);
    bytes.resize(bytes.size() + 20, 0);
    return bytes;
}

Bytes text(std::string_view content)
{
    return Bytes(content.begin(), content.end());
}

Bytes wmf()
{
    Bytes bytes {0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0x0E, 0};
    bytes.resize(60, 0);
    return bytes;
}

// The length must not exceed that of the bytes, as resize would then add zeros instead of cutting.
Bytes truncated(Bytes bytes, std::size_t length)
{
    bytes.resize(length);
    return bytes;
}

// One file and what reading it gives. Where read is false, the rows expect kind Other and size 0
// by 0, so a header that breaks off leaves no half-read values.
struct HeaderRow
{
    std::string_view name;
    // A function instead of the bytes, so each test builds its file when it runs. The lambdas in
    // the table convert to it because they capture nothing.
    Bytes (*make)();
    bool read;
    PictureKind kind;
    // Sizes keep the low 16 bits, read as signed: 70000 gives 70000 - 65536 = 4464, and a GIF
    // width of 40000 gives 40000 - 65536 = -25536.
    int width;
    // A missing last byte counts as 0. The GIF height 480 is E0 01, so a file cut to 9 bytes gives
    // E0, or 224; the BMP height 600 is 58 02 and gives 88 when cut to 23. A PNG has the low byte
    // last, so there 200 turns into 0.
    int height;
};

constexpr PictureKind kPng = PictureKind::Png;
constexpr PictureKind kGif = PictureKind::Gif;
constexpr PictureKind kBmp = PictureKind::Bmp;
constexpr PictureKind kJpeg = PictureKind::Jpeg;
constexpr PictureKind kOther = PictureKind::Other;

// A field ending one byte past the end reads that byte as 0; one reaching further is an error.
const HeaderRow kHeaderRows[] = {
    {"Png", [] { return png(300, 200); }, true, kPng, 300, 200},
    {"Gif", [] { return gif(640, 480); }, true, kGif, 640, 480},
    {"Bmp", [] { return bmp(800, 600); }, true, kBmp, 800, 600},
    {"JpegBaseline", [] { return jpeg(1024, 768); }, true, kJpeg, 1024, 768},
    {"JpegExtended", [] { return jpeg(64, 48, {.frameMarker = 0xC1}); }, true, kJpeg, 64, 48},
    {"JpegProgressive",
        [] { return jpeg(640, 427, {.frameMarker = 0xC2}); },
        true,
        kJpeg,
        640,
        427},
    {"JpegLossless", [] { return jpeg(33, 44, {.frameMarker = 0xC3}); }, true, kJpeg, 33, 44},
    {"JpegSof5IsNotSized", [] { return jpeg(64, 48, {.frameMarker = 0xC5}); }, true, kOther, 0, 0},
    {"JpegSof15IsNotSized", [] { return jpeg(64, 48, {.frameMarker = 0xCF}); }, true, kOther, 0, 0},
    {"JpegHuffmanTableSkipped",
        [] { return jpeg(120, 90, {.huffmanTable = true}); },
        true,
        kJpeg,
        120,
        90},
    {"JpegLongAppSegment",
        [] { return jpeg(300, 200, {.bigSegment = 40000}); },
        true,
        kJpeg,
        300,
        200},
    {"JpegAfterJunk", [] { return jpeg(50, 60, {.junkBefore = 11}); }, true, kJpeg, 50, 60},
    {"JpegFillBytes", [] { return jpeg(77, 88, {.fillBytes = 3}); }, true, kJpeg, 77, 88},
    {"GifWideReadsNegative", [] { return gif(40000, 30); }, true, kGif, -25536, 30},
    {"PngHugeKeepsLow16Bits", [] { return png(70000, 200); }, true, kPng, 4464, 200},
    {"BmpHugeKeepsLow16Bits", [] { return bmp(70000, 70000); }, true, kBmp, 4464, 4464},
    {"BmpTopDown", [] { return bmp(800, -600); }, true, kBmp, 800, -600},
    {"Wmf", [] { return wmf(); }, true, kOther, 0, 0},
    {"Garbage", [] { return text("this is no picture at all, just words"); }, true, kOther, 0, 0},
    {"TwoBytes", [] { return text("ab"); }, true, kOther, 0, 0},
    {"TenBytes", [] { return text("abcdefghij"); }, true, kOther, 0, 0},
    {"Empty", [] { return Bytes {}; }, false, kOther, 0, 0},
    {"OneByte", [] { return text("G"); }, false, kOther, 0, 0},
    // Truncated pictures, at each length around their fields.
    {"PngCutTo2", [] { return truncated(png(300, 200), 2); }, true, kOther, 0, 0},
    {"PngCutTo3", [] { return truncated(png(300, 200), 3); }, false, kOther, 0, 0},
    {"PngCutTo18", [] { return truncated(png(300, 200), 18); }, false, kOther, 0, 0},
    {"PngCutTo19", [] { return truncated(png(300, 200), 19); }, false, kOther, 0, 0},
    {"PngCutTo22", [] { return truncated(png(300, 200), 22); }, false, kOther, 0, 0},
    {"PngCutTo23", [] { return truncated(png(300, 200), 23); }, true, kPng, 300, 0},
    {"PngCutTo24", [] { return truncated(png(300, 200), 24); }, true, kPng, 300, 200},
    {"GifCutTo2", [] { return truncated(gif(640, 480), 2); }, true, kOther, 0, 0},
    {"GifCutTo6", [] { return truncated(gif(640, 480), 6); }, false, kOther, 0, 0},
    {"GifCutTo7", [] { return truncated(gif(640, 480), 7); }, false, kOther, 0, 0},
    {"GifCutTo8", [] { return truncated(gif(640, 480), 8); }, false, kOther, 0, 0},
    {"GifCutTo9", [] { return truncated(gif(640, 480), 9); }, true, kGif, 640, 224},
    {"GifCutTo10", [] { return truncated(gif(640, 480), 10); }, true, kGif, 640, 480},
    {"BmpCutTo2", [] { return truncated(bmp(800, 600), 2); }, false, kOther, 0, 0},
    {"BmpCutTo18", [] { return truncated(bmp(800, 600), 18); }, false, kOther, 0, 0},
    {"BmpCutTo19", [] { return truncated(bmp(800, 600), 19); }, false, kOther, 0, 0},
    {"BmpCutTo22", [] { return truncated(bmp(800, 600), 22); }, false, kOther, 0, 0},
    {"BmpCutTo23", [] { return truncated(bmp(800, 600), 23); }, true, kBmp, 800, 88},
    {"BmpCutTo24", [] { return truncated(bmp(800, 600), 24); }, true, kBmp, 800, 600},
    // The frame marker at byte 20 is found only while it lies 11 bytes or more before the end.
    {"JpegCutTo30", [] { return truncated(jpeg(1024, 768), 30); }, true, kOther, 0, 0},
    {"JpegCutTo31", [] { return truncated(jpeg(1024, 768), 31); }, true, kJpeg, 1024, 768},
};

class InfoImageTest : public ::testing::TestWithParam<HeaderRow>
{
protected:
    // The stream closes on return, so the whole file is written before the caller reads it.
    std::filesystem::path write(const Bytes& bytes)
    {
        const std::filesystem::path path = folder.path() / "picture.bin";
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    corvandel::testing::TempFolder folder;
    InfoImage info;
};

TEST_P(InfoImageTest, ReadsTheHeaderOfEachFile)
{
    const HeaderRow& row = GetParam();
    const Bytes bytes = row.make();

    const common::Status read = info.ReadPictureInfo(write(bytes));

    EXPECT_EQ(read.ok(), row.read);
    EXPECT_EQ(info.PictureType(), row.kind);
    EXPECT_EQ(info.PictureWidth(), row.width);
    EXPECT_EQ(info.PictureHeight(), row.height);
    // The length is kept even when the header can't be read: a PNG cut to 18 bytes fails but still
    // reports 18.
    EXPECT_EQ(info.PictureFileLength(), static_cast<std::int64_t>(bytes.size()));
}

TEST_P(InfoImageTest, ReadingThroughSmallWindowsGivesTheSameHeader)
{
    const Bytes bytes = GetParam().make();
    const auto all = std::as_bytes(std::span(bytes));
    const common::Result<PictureHeader> whole = readPictureHeader(all);
    // With windows this small, fields and markers fall across the window edges.
    for (const std::size_t window : {1U, 2U, 5U, 7U}) {
        HeaderBytes windowed(all, window);
        const common::Result<PictureHeader> piecewise = readPictureHeader(windowed);
        ASSERT_EQ(piecewise.ok(), whole.ok()) << "window " << window;
        if (whole.ok()) {
            EXPECT_EQ(piecewise.value(), whole.value()) << "window " << window;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, InfoImageTest, ::testing::ValuesIn(kHeaderRows), [](const auto& info) {
        return std::string(info.param.name);
    });

class InfoImagePathTest : public ::testing::Test
{
protected:
    corvandel::testing::TempFolder folder;
    InfoImage info;
};

TEST_F(InfoImagePathTest, FolderIsRefusedAndLeavesEveryValueAtZero)
{
    std::filesystem::create_directory(folder.path() / "pictures.gif");

    EXPECT_FALSE(info.ReadPictureInfo(folder.path() / "pictures.gif").ok());

    EXPECT_EQ(info.PictureType(), PictureKind::Other);
    EXPECT_EQ(info.PictureWidth(), 0);
    EXPECT_EQ(info.PictureFileLength(), 0);
}

TEST_F(InfoImagePathTest, PipeIsRefusedWithoutWaitingForAWriter)
{
    const std::filesystem::path pipe = folder.path() / "waiting.jpg";
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that did so
    // would hang the test rather than fail it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    EXPECT_FALSE(info.ReadPictureInfo(pipe).ok());
    EXPECT_EQ(info.PictureFileLength(), 0);
}

TEST_F(InfoImagePathTest, MissingFileIsRefusedAndForgetsTheLastValues)
{
    const std::filesystem::path path = folder.path() / "small.gif";
    const Bytes bytes = gif(640, 480);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    // A good read has to come first, so there are old values for the failed one to clear.
    ASSERT_TRUE(info.ReadPictureInfo(path).ok());
    ASSERT_EQ(info.PictureWidth(), 640);

    EXPECT_FALSE(info.ReadPictureInfo(folder.path() / "gone.gif").ok());

    EXPECT_EQ(info.PictureWidth(), 0);
    EXPECT_EQ(info.PictureHeight(), 0);
    EXPECT_EQ(info.PictureType(), PictureKind::Other);
    EXPECT_EQ(info.PictureFileLength(), 0);
}

TEST(HeaderBytesTest, ReadFailureIsReportedAsSuch)
{
    // Claims 100 bytes, but the callback answers each request with an empty value, which means a
    // failed read and not the end of a short file.
    HeaderBytes failing(100, [](std::int64_t, std::span<std::byte>) -> std::optional<std::size_t> {
        return std::nullopt;
    });

    const common::Result<PictureHeader> header = readPictureHeader(failing);

    ASSERT_FALSE(header.ok());
    EXPECT_TRUE(failing.readFailed());
    EXPECT_EQ(header.error(), "the picture file could not be read");
}

} // namespace
} // namespace corvandel::pictures
