// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFile.h"

#include "GifEncoder.h"

#include <QBuffer>
#include <QImageWriter>

namespace corvandel::assets {
namespace {

// Turns a finished picture into file bytes in memory, with no file touched. The picture's kind
// picks the path: GIF goes to its own encoder, while the other kinds are first converted to a
// fixed pixel format and then share one Qt writer. A failed write comes back as nullopt, so
// callers must test the result.
constexpr int kJpegQuality = 88;
// Tiny pictures (close boxes, tiles of a few pixels) would blur at the usual quality.
constexpr int kSmallJpegQuality = 97;
constexpr int kSmallPictureArea = 2000;

// A negative quality leaves the writer's own default in place, which is how BMP and PNG call it.
std::optional<std::vector<unsigned char>> encodeWithQt(
    const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) {
        writer.setQuality(quality);
    }
    if (!writer.write(image)) {
        return std::nullopt;
    }
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

} // namespace

std::string fileExtension(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Gif:
        return "gif";
    case PictureKind::Jpeg:
        return "jpg";
    case PictureKind::Bmp:
        return "bmp";
    case PictureKind::Png:
        return "png";
    }
    return "bin";
}

std::optional<std::vector<unsigned char>> encodePicture(const Picture& picture)
{
    switch (picture.kind) {
    case PictureKind::Gif:
        return encodeGif(picture.image);
    case PictureKind::Jpeg:
        return encodeWithQt(
            picture.image.convertToFormat(QImage::Format_RGB888), "jpeg", kJpegQuality);
    case PictureKind::Bmp:
        // An RGB888 image is written by Qt as a 24-bit BMP.
        return encodeWithQt(picture.image.convertToFormat(QImage::Format_RGB888), "bmp", -1);
    case PictureKind::Png:
        // ARGB32 keeps the alpha channel that pictures such as the pegs rely on.
        return encodeWithQt(picture.image.convertToFormat(QImage::Format_ARGB32), "png", -1);
    }
    return std::nullopt;
}

} // namespace corvandel::assets
