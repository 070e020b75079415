// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A loaded picture: an image with an identity. Controls share one picture by holding the same
// pointer, and code recognises a picture by that identity, never by its pixels.

#include "common/Result.h"
#include "forms/Units.h"

#include <QImage>

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace corvandel::forms {

class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

class Picture
{
public:
    // Use the factories: a picture is only ever held through a PicturePtr.
    explicit Picture(QImage image);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Decodes GIF, JPEG, BMP or PNG bytes; the decoder reads only up to the picture's own end,
    // so trailing bytes of an older, longer file are ignored.
    [[nodiscard]] static common::Result<PicturePtr> fromBytes(std::span<const std::byte> bytes);
    [[nodiscard]] static common::Result<PicturePtr> fromFile(const std::string& path);
    static PicturePtr fromImage(QImage image);

    const QImage& image() const { return m_image; }
    // The natural size: the picture's own pixels.
    Pixels width() const { return Pixels {m_image.width()}; }
    Pixels height() const { return Pixels {m_image.height()}; }
    Size size() const { return Size {width(), height()}; }

    // Writes the picture as a file whose format follows the name's extension (BMP when none).
    [[nodiscard]] common::Status save(const std::string& path) const;

private:
    QImage m_image;
};

} // namespace corvandel::forms
