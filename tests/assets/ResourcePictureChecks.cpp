// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResourcePictureChecks.h"

#include "EmbeddedResources.h"
#include "support/TestOutput.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace corvandel::assets::testing {
namespace {

// Recognises a file's kind from its leading bytes, decodes embedded pictures through Qt and packs
// images into one sheet. The kind comes from the raw bytes alone, apart from decoding, so tests
// can check the two separately. The length is compared first here, so that bytes shorter than the
// signature are never read past their end.
bool startsWith(std::span<const unsigned char> bytes, std::string_view magic)
{
    return bytes.size() >= magic.size()
        && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

} // namespace

FileKind fileKindOf(std::span<const unsigned char> bytes)
{
    if (startsWith(bytes, "GIF89a") || startsWith(bytes, "GIF87a")) {
        return FileKind::Gif;
    }
    if (startsWith(bytes, "\xFF\xD8\xFF")) {
        return FileKind::Jpeg;
    }
    // The size check keeps the reads at offsets 28 and 29 inside the data. The depth is stored low
    // byte first: 0x18 0x00 gives 24.
    if (startsWith(bytes, "BM") && bytes.size() > 30) {
        const int bitsPerPixel = bytes[28] | (bytes[29] << 8);
        return bitsPerPixel == 24 ? FileKind::Bmp24 : FileKind::Other;
    }
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n")) {
        return FileKind::Png;
    }
    return FileKind::Other;
}

const char* fileKindName(FileKind kind)
{
    switch (kind) {
    case FileKind::Gif:
        return "GIF";
    case FileKind::Jpeg:
        return "JPEG";
    case FileKind::Bmp24:
        return "24-bit BMP";
    case FileKind::Png:
        return "PNG";
    case FileKind::Other:
        break;
    }
    return "other";
}

QImage decodedResource(std::string_view name)
{
    const auto bytes = embeddedResource(name);
    if (!bytes) {
        return {};
    }
    return QImage::fromData(bytes->data(), static_cast<int>(bytes->size()));
}

// Works in two passes, because the sheet's height is known only once every picture has its place.
// With no pictures the sheet is still a valid 1400 by 8 image.
bool writeContactSheet(const std::string& fileName, const std::vector<QImage>& pictures)
{
    constexpr int kGap = 4;
    constexpr int kSheetWidth = 1400;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    std::vector<QPoint> places;
    for (const QImage& picture : pictures) {
        // The cap, 1392, affects only the layout; a wider picture is drawn unscaled and cut off at
        // the sheet's edge.
        const int width = std::min(picture.width(), kSheetWidth - 2 * kGap);
        // Pictures 369 wide start at 4, 377 and 750; a fourth at 1123 would need 1496, so it opens
        // a new row. The second condition stops a picture already at the row's start from wrapping
        // again.
        if (x + width + kGap > kSheetWidth && x > kGap) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += width + kGap;
        rowHeight = std::max(rowHeight, picture.height());
    }
    QImage sheet(kSheetWidth, y + rowHeight + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 104));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        painter.drawImage(places[i], pictures[i]);
    }
    // Painting has to be finished before the sheet is saved.
    painter.end();
    return sheet.save(QString::fromStdString(corvandel::testing::testOutputPath(fileName)));
}

} // namespace corvandel::assets::testing
