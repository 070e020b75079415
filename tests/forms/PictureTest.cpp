// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Picture.h"

#include "forms/Desktop.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Scheduler.h"
#include "forms/Window.h"

#include <QBuffer>
#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace corvandel::forms {
namespace {

using namespace literals;

// A 1 x 1 GIF (one red pixel), written out by hand.
constexpr std::array<unsigned char, 35> kRedPixelGif {'G',
    'I',
    'F',
    '8',
    '9',
    'a',
    0x01,
    0x00,
    0x01,
    0x00,
    0x80,
    0x00,
    0x00,
    0xFF,
    0x00,
    0x00,
    0x00,
    0x00,
    0x00,
    0x2C,
    0x00,
    0x00,
    0x00,
    0x00,
    0x01,
    0x00,
    0x01,
    0x00,
    0x00,
    0x02,
    0x02,
    0x44,
    0x01,
    0x00,
    0x3B};

// Makes a picture file of one plain colour in memory, so the tests need no files of their own. The
// format is the name Qt knows the encoder by.
std::vector<std::byte> encoded(int width, int height, const char* format, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    const auto* bytes = reinterpret_cast<const std::byte*>(data.constData());
    // Copies the bytes, since the array they lie in ends with this function.
    return std::vector<std::byte>(bytes, bytes + data.size());
}

struct DecodeRow
{
    std::string_view name;
    const char* format;
    int width;
    int height;
};

// Width and height differ in every row, so a mix-up of the two would show.
constexpr std::array kDecodeRows {
    DecodeRow {"Bmp", "BMP", 60, 80},
    DecodeRow {"Jpeg", "JPG", 71, 96},
    DecodeRow {"Png", "PNG", 22, 260},
};

class PictureDecoding : public ::testing::TestWithParam<DecodeRow>
{ };

TEST_P(PictureDecoding, GivesTheNaturalSize)
{
    const DecodeRow& row = GetParam();
    std::vector<std::byte> bytes = encoded(row.width, row.height, row.format, Qt::blue);
    // An older, longer file's tail left behind the picture is not read.
    bytes.insert(bytes.end(), 500, std::byte {0x5A});

    const auto picture = Picture::fromBytes(bytes);

    // Stops before value() is used, which needs a successful result, and prints the reason for the
    // failure.
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture.value()->width(), Pixels {row.width});
    EXPECT_EQ(picture.value()->height(), Pixels {row.height});
}

// Where the header tells the picture's format as well as its size, decoding waits for the
// pixels' first use.
TEST_P(PictureDecoding, WhenNeededKnowsItsSizeAtOnceAndDecodesTheSamePixelsLater)
{
    const DecodeRow& row = GetParam();
    // The picture reads these bytes later, at its first use, so they must outlive it. Being
    // declared first, they are destroyed last.
    const std::vector<std::byte> bytes = encoded(row.width, row.height, row.format, Qt::blue);

    const auto picture = Picture::fromLastingBytesWhenNeeded(bytes);

    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture.value()->size(), (Size {Pixels {row.width}, Pixels {row.height}}));
    // Asked before image(), as that call is what makes the pixels.
    EXPECT_FALSE(picture.value()->made());
    EXPECT_TRUE(picture.value()->opaque());
    // Compared with the same bytes decoded at once rather than with plain blue, because JPEG may
    // shift the colour a little.
    EXPECT_EQ(picture.value()->image(), Picture::fromBytes(bytes).value()->image());
    EXPECT_TRUE(picture.value()->made());
}

INSTANTIATE_TEST_SUITE_P(
    Picture, PictureDecoding, ::testing::ValuesIn(kDecodeRows), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(Picture, PictureWhoseBodyFailsLaterIsBlankAtItsHeadersSize)
{
    std::vector<std::byte> bytes = encoded(40, 20, "PNG", QColor(0, 0, 255));
    // Everything up to the pixels' chunk stays whole; the compressed pixels become noise.
    const std::array<std::byte, 4> pixelsChunk {
        std::byte {'I'}, std::byte {'D'}, std::byte {'A'}, std::byte {'T'}};
    // A PNG chunk holds its length, its four-letter type and then its data. The search finds the
    // type, and filling from four bytes further on spoils the data but keeps the type.
    const auto chunk =
        std::search(bytes.begin(), bytes.end(), pixelsChunk.begin(), pixelsChunk.end());
    ASSERT_NE(chunk, bytes.end());
    std::fill(chunk + 4, bytes.end(), std::byte {0x5A});
    const auto picture = Picture::fromLastingBytesWhenNeeded(bytes);
    // Creation succeeds, because the header before the spoiled chunk is whole. The failure comes
    // only when image() decodes.
    ASSERT_TRUE(picture.ok()) << picture.error();

    const QImage& image = picture.value()->image();

    EXPECT_EQ(image.size(), QSize(40, 20));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // The encoded pixels were blue, so black shows that the blank stands in for them and nothing
    // of the body was used.
    EXPECT_EQ(image.pixel(20, 10), qRgb(0, 0, 0));
}

// The red pixel's GIF with a graphic control block before its frame, which names the unused
// black as its transparent colour: the frame then decodes with alpha.
std::vector<unsigned char> redPixelGifWithTransparentBlack()
{
    // Copied to a vector because the array's length is fixed. The insertion point is 6 bytes of
    // header + 7 of screen descriptor + 2 x 3 of colours = 19, and the result has 35 + 8 = 43
    // bytes.
    std::vector<unsigned char> bytes(kRedPixelGif.begin(), kRedPixelGif.end());
    const std::array<unsigned char, 8> graphicControl {0x21, 0xF9, 0x04, 0x01, 0, 0, 0x01, 0x00};
    // After the header, the screen descriptor and the two colours.
    bytes.insert(bytes.begin() + 19, graphicControl.begin(), graphicControl.end());
    return bytes;
}

struct GifRow
{
    std::string_view name;
    // Each row owns its bytes, so they last as long as the table and a picture may go on reading
    // from them.
    std::vector<unsigned char> bytes;
    bool opaque;
};

// Its header leaves open whether its pixels hold alpha; its blocks tell without decoding.
TEST(Picture, GifKnowsWhetherItHoldsAlphaAtOnceAndDecodesOnlyWhenNeeded)
{
    const std::array rows {
        GifRow {"Opaque", {kRedPixelGif.begin(), kRedPixelGif.end()}, true},
        GifRow {"TransparentColour", redPixelGifWithTransparentBlack(), false},
    };
    for (const GifRow& row : rows) {
        // Only a view of the row's bytes. The table outlives the loop, and with it each picture
        // made in the loop.
        const auto bytes = std::as_bytes(std::span(row.bytes));
        const auto picture = Picture::fromLastingBytesWhenNeeded(bytes);
        ASSERT_TRUE(picture.ok()) << row.name << ": " << picture.error();
        EXPECT_FALSE(picture.value()->made()) << row.name;
        EXPECT_EQ(picture.value()->opaque(), row.opaque) << row.name;
        EXPECT_EQ(picture.value()->image(), Picture::fromBytes(bytes).value()->image()) << row.name;
        // The transparent colour is not the one the pixel uses, so the pixel is red in both rows,
        // even where the picture is not opaque.
        EXPECT_EQ(picture.value()->image().pixelColor(0, 0), QColor(255, 0, 0)) << row.name;
    }
}

TEST(Picture, BytesWithoutAPicturesHeaderFailAtOnceWhenDecodedWhenNeeded)
{
    const std::array<std::byte, 4> bytes {
        std::byte {1}, std::byte {2}, std::byte {3}, std::byte {4}};
    // Waiting with the pixels does not put off this error: the size is needed at once, and these
    // bytes give none.
    EXPECT_FALSE(Picture::fromLastingBytesWhenNeeded(bytes).ok());
}

TEST(Picture, DecodesGif)
{
    const auto picture = Picture::fromBytes(std::as_bytes(std::span(kRedPixelGif)));
    ASSERT_TRUE(picture.ok()) << picture.error();
    EXPECT_EQ(picture.value()->size(), (Size {1_px, 1_px}));
    EXPECT_EQ(picture.value()->image().pixelColor(0, 0), QColor(255, 0, 0));
}

TEST(Picture, SavedPictureReadsBackWithItsPixels)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("saved.bmp").toStdString();
    // BMP and PNG both keep colours exactly, so the pixel read back can be compared for equality.
    const PicturePtr picture = Picture::fromBytes(encoded(12, 7, "PNG", Qt::magenta)).value();

    ASSERT_TRUE(picture->save(path).ok());
    const auto loaded = Picture::fromFile(path);

    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_EQ(loaded.value()->size(), (Size {12_px, 7_px}));
    // The last pixel of a 12 x 7 picture, so a file cut short or read with wrong row lengths would
    // show here.
    EXPECT_EQ(loaded.value()->image().pixelColor(11, 6), QColor(Qt::magenta));
    // Saving creates no folders; a path through one that does not exist gives a failed result.
    EXPECT_FALSE(picture->save(dir.filePath("missing/folder/x.bmp").toStdString()).ok());
}

TEST(Picture, RefusesBytesThatAreNoPicture)
{
    const std::array<std::byte, 4> bytes {
        std::byte {1}, std::byte {2}, std::byte {3}, std::byte {4}};
    EXPECT_FALSE(Picture::fromBytes(bytes).ok());
    EXPECT_FALSE(Picture::fromFile("/nonexistent/folder/picture.gif").ok());
}

TEST(Picture, ControlsShareOnePictureAndCompareByIdentity)
{
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Pixels};
    Image back(window, "back");
    Image card(window, "card");
    Image other(window, "other");
    const std::vector<std::byte> bytes = encoded(71, 96, "PNG", Qt::green);
    const PicturePtr first = Picture::fromBytes(bytes).value();
    // Decoded a second time from the same bytes, which makes a separate picture with equal pixels.
    const PicturePtr sameLooking = Picture::fromBytes(bytes).value();

    back.setPicture(first);
    card.setPicture(back.picture());
    other.setPicture(sameLooking);

    // Comparing pointers tells whether two controls show the very same picture; equal pixels alone
    // do not make them equal.
    EXPECT_EQ(card.picture(), back.picture());
    EXPECT_NE(other.picture(), back.picture());
}

// A green 30 x 20 picture made when needed, counting how many times it is made.
PicturePtr countedGreenPicture(int& made)
{
    // Size and format are given up front, so they can be answered without running the maker, and
    // the image it returns has to agree with them. The counter is held by reference and must
    // outlive the picture.
    return Picture::deferred(QSize(30, 20), QImage::Format_RGB32, [&made] {
        ++made;
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(QColor(0, 128, 0));
        return image;
    });
}

TEST(Picture, DeferredPictureMakesItsPixelsOnceWhenFirstNeeded)
{
    int made = 0;
    const PicturePtr picture = countedGreenPicture(made);
    EXPECT_EQ(picture->size(), (Size {30_px, 20_px}));
    EXPECT_TRUE(picture->opaque());
    EXPECT_FALSE(picture->made());
    // Size and opacity have been asked by now, and neither has run the maker.
    EXPECT_EQ(made, 0);

    EXPECT_EQ(picture->image().pixelColor(29, 19), QColor(0, 128, 0));
    EXPECT_EQ(picture->image().size(), QSize(30, 20));
    EXPECT_TRUE(picture->made());
    // Two calls of image() came before, so the second one used the pixels the first had made.
    EXPECT_EQ(made, 1);
}

TEST(Picture, ReleasedPictureMakesTheSamePixelsWhenNextNeeded)
{
    int made = 0;
    const PicturePtr picture = countedGreenPicture(made);
    // This copy keeps its pixels when the picture releases its own, which lets the two makings be
    // compared.
    const QImage first = picture->image();

    picture->release();

    EXPECT_FALSE(picture->made());
    EXPECT_EQ(picture->size(), (Size {30_px, 20_px}));
    EXPECT_TRUE(picture->opaque());
    EXPECT_EQ(picture->image(), first);
    // Once for the first image and once more after the release.
    EXPECT_EQ(made, 2);
}

TEST(Picture, PictureThatCannotMakeItsPixelsAgainKeepsThemWhenReleased)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30, 40));
    // Built from finished pixels, with no maker and no encoded bytes to get them from again, so
    // release() has to leave them in place.
    const PicturePtr picture = Picture::fromImage(image);

    picture->release();

    EXPECT_TRUE(picture->made());
    EXPECT_EQ(picture->image(), image);
}

TEST(Picture, OpaqueFollowsTheFormatAndTheColourTable)
{
    // The two images share a format and differ only in the alpha of their single table entry, so
    // the format alone cannot give the answer.
    QImage clear(4, 4, QImage::Format_Indexed8);
    clear.setColorTable({qRgba(0, 0, 0, 0)});
    QImage solid(4, 4, QImage::Format_Indexed8);
    solid.setColorTable({qRgb(0, 0, 0)});
    EXPECT_FALSE(Picture::fromImage(clear)->opaque());
    EXPECT_TRUE(Picture::fromImage(solid)->opaque());
    // A picture still to be made is judged by the format it names, and one with an alpha channel
    // does not count as opaque.
    EXPECT_FALSE(Picture::deferred(QSize(4, 4), QImage::Format_ARGB32_Premultiplied, [] {
        return QImage(4, 4, QImage::Format_ARGB32_Premultiplied);
    })->opaque());
}

TEST(Picture, ImageWithoutStretchTakesTheNaturalSizeInItsContainersUnit)
{
    VirtualClock clock;
    Scheduler scheduler {clock};
    Desktop desktop {scheduler};
    Window window {desktop, "window", ScaleMode::Pixels};
    Frame frame(window, "frame");
    Image loose(window, "loose");
    Image framed(frame, "framed");
    Image stretched(frame, "stretched");
    stretched.setStretch(true);
    // 1335 x 495 twips are 89 x 33 pixels, unlike the picture's 71 x 96, so a stretched image that
    // took the natural size would be noticed.
    stretched.move(0_tw, 0_tw, 1335_tw, 495_tw);
    const PicturePtr picture = Picture::fromBytes(encoded(71, 96, "PNG", Qt::green)).value();

    loose.setPicture(picture);
    framed.setPicture(picture);
    stretched.setPicture(picture);

    EXPECT_EQ(loose.width().in(window.scaleMode()), 71);
    // The frame measures in twips at 15 to the pixel: 71 x 15 = 1065 and 96 x 15 = 1440, the same
    // size as the loose image shows in pixels.
    EXPECT_EQ(framed.width().in(frame.scaleMode()), 1065);
    EXPECT_EQ(framed.height().in(frame.scaleMode()), 1440);
    EXPECT_EQ(stretched.width(), Length(1335_tw));
}

} // namespace
} // namespace corvandel::forms
