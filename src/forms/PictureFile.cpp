// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PictureFile.h"

#include <QImageReader>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace corvandel::forms {

namespace {

// Reads picture files in two steps: the size alone, or the whole picture decoded at an asked size
// within a pixel budget. Both refuse anything but a regular file before a reader opens it, and
// hand back failures as results with a message. Decoding checks the asked size, then the natural
// size from the header, and sets its limits before the pixels are read.
constexpr int kBytesPerPixel = 4;
constexpr std::int64_t kBytesPerMegabyte = 1024 * 1024;

// Reading a pipe or a device would block or never end: only regular files are opened.
common::Status regularFile(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return common::failure(path + " is not a picture file");
    }
    return common::success();
}

std::int64_t pixelsOf(QSize size)
{
    // Widened before multiplying: 100000 x 100000 would overflow an int.
    return static_cast<std::int64_t>(size.width()) * static_cast<std::int64_t>(size.height());
}

} // namespace

common::Result<Size> pictureFileSize(const std::string& path)
{
    if (const common::Status regular = regularFile(path); !regular) {
        return common::failure(regular.error());
    }
    QImageReader reader(QString::fromStdString(path));
    // The file's content decides the format, so a wrong extension does not matter.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        return common::failure(
            "no picture size in " + path + ": " + reader.errorString().toStdString());
    }
    return Size {Pixels {size.width()}, Pixels {size.height()}};
}

common::Result<PicturePtr> decodePictureFile(
    const std::string& path, Pixels width, Pixels height, std::int64_t pixelBudget)
{
    if (const common::Status regular = regularFile(path); !regular) {
        return common::failure(regular.error());
    }
    // A width or height of zero or less is taken as 1, so there is a pixel to scale to.
    const QSize wanted(std::max(width.value, 1), std::max(height.value, 1));
    if (pixelsOf(wanted) > pixelBudget) {
        return common::failure("the picture asked of " + path + " is too large");
    }
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    const QSize natural = reader.size();
    if (!natural.isValid() || natural.isEmpty()) {
        return common::failure("no picture in " + path + ": " + reader.errorString().toStdString());
    }
    // Of Qt's decoders only the JPEG one decodes straight at a smaller size; the others decode
    // every pixel first and scale afterwards.
    const bool scaledDecoding = reader.format() == "jpeg";
    if (pixelsOf(natural) > pixelBudget && !scaledDecoding) {
        return common::failure(path + " is too large a picture");
    }
    // The decoder's own memory, scaled decoding included, stays within the budget too.
    reader.setAllocationLimit(
        static_cast<int>(pixelBudget * kBytesPerPixel / kBytesPerMegabyte + 1));
    if (wanted != natural) {
        reader.setScaledSize(wanted);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return common::failure(
            "the picture in " + path + " cannot be read: " + reader.errorString().toStdString());
    }
    // Callers get exactly the size asked for, even if the decoder returned another; the
    // proportions are not kept.
    if (image.size() != wanted) {
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return Picture::fromImage(std::move(image));
}

} // namespace corvandel::forms
