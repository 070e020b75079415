// SPDX-License-Identifier: GPL-3.0-or-later
#include "XwdImage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace corvandel::testing {

namespace {

// The fields of the dump's header, each 32 bits, most significant byte first.
enum Field : std::size_t
{
    // Each enumerator's value is the index of its 32-bit word in the header, so the order must not
    // change: BytesPerLine has index 12 and is read from byte 48.
    HeaderSize,
    FileVersion,
    PixmapFormat,
    PixmapDepth,
    PixmapWidth,
    PixmapHeight,
    XOffset,
    ByteOrder,
    BitmapUnit,
    BitmapBitOrder,
    BitmapPad,
    BitsPerPixel,
    BytesPerLine,
    VisualClass,
    RedMask,
    GreenMask,
    BlueMask,
    BitsPerRgb,
    ColormapEntries,
    ColourCount,
    // Set by hand because five more words follow ColourCount; header() reads them too, for 25
    // words or 100 bytes.
    FieldCount = 25,
};

constexpr std::uint32_t kFileVersion = 7;
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kTrueColor = 4;
constexpr std::uint32_t kDirectColor = 5;
constexpr std::size_t kColourEntrySize = 12;

// The caller makes sure that four bytes are there from `at` on; header() does so with its size
// check.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Without the cast a signed char of 0xff would widen to 0xffffffff and overwrite the bytes
        // already gathered.
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

// Goes through the bytes from the most significant down, whichever end that is: with three bytes
// 33 22 11 stored least significant first, it starts at index 2 and gives 0x112233.
std::uint32_t pixelAt(
    std::string_view bytes, std::size_t at, std::size_t size, bool mostSignificantFirst)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t index = mostSignificantFirst ? i : size - 1 - i;
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + index]);
    }
    return value;
}

std::optional<std::array<std::uint32_t, FieldCount>> header(std::string_view dump)
{
    if (dump.size() < FieldCount * 4) {
        return std::nullopt;
    }
    std::array<std::uint32_t, FieldCount> fields {};
    for (std::size_t i = 0; i < FieldCount; ++i) {
        fields[i] = bigEndian(dump, i * 4);
    }
    return fields;
}

} // namespace

QImage imageFromXwd(std::string_view dump)
{
    const auto fields = header(dump);
    if (!fields) {
        return {};
    }
    const auto& f = *fields;
    // A screen showing windows of other visuals too comes out 24 bits a pixel, direct colour.
    const std::size_t pixelSize = f[BitsPerPixel] / 8;
    // The masks match how QRgb lays out red, green and blue, so a pixel's value can be stored with
    // no shifting of colours.
    const bool readable = f[FileVersion] == kFileVersion && f[PixmapFormat] == kZPixmap
        && (f[VisualClass] == kTrueColor || f[VisualClass] == kDirectColor)
        && (f[BitsPerPixel] == 24 || f[BitsPerPixel] == 32) && f[RedMask] == 0xff0000
        && f[GreenMask] == 0x00ff00 && f[BlueMask] == 0x0000ff && f[HeaderSize] >= FieldCount * 4;
    const std::size_t width = f[PixmapWidth];
    const std::size_t height = f[PixmapHeight];
    const std::size_t stride = f[BytesPerLine];
    // The pixels come after the header, whose stated size may exceed the 100 bytes read here, and
    // after the colour entries: a header of 104 bytes with 256 colours puts them at 104 + 3072 =
    // 3176.
    const std::size_t pixels = std::size_t {f[HeaderSize]} + f[ColourCount] * kColourEntrySize;
    // A row may be padded, so stride may exceed the pixels' own bytes but not fall short of them:
    // 1023 pixels of 3 bytes take 3069, often padded to 3072.
    if (!readable || width == 0 || height == 0 || stride < width * pixelSize
        || dump.size() < pixels + height * stride) {
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    const bool mostSignificantFirst = f[ByteOrder] != 0;
    for (std::size_t y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (std::size_t x = 0; x < width; ++x) {
            // Format_RGB32 wants the top byte at 0xff; a 24-bit pixel leaves it zero, and a 32-bit
            // one may hold anything there.
            line[x] = 0xff000000u
                | pixelAt(
                    dump, pixels + y * stride + x * pixelSize, pixelSize, mostSignificantFirst);
        }
    }
    return image;
}

} // namespace corvandel::testing
