// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pictures of one colour, as the bytes of a picture file, so a test can tell by a pixel
// which resource reached a slot.

#include "forms/Colour.h"
#include "forms/Picture.h"

#include <QBuffer>
#include <QImage>

#include <vector>

namespace corvandel::pictures::testing {

inline std::vector<unsigned char> pictureBytes(forms::Colour colour, const char* format = "PNG")
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(colour.red, colour.green, colour.blue));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return {bytes.begin(), bytes.end()};
}

inline forms::Colour colourOf(const forms::PicturePtr& picture)
{
    if (!picture) {
        return forms::rgb(1, 2, 3);
    }
    const QColor pixel = picture->image().pixelColor(0, 0);
    return forms::rgb(pixel.red(), pixel.green(), pixel.blue());
}

} // namespace corvandel::pictures::testing
