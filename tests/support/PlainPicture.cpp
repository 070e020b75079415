// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PlainPicture.h"

#include <QImage>

namespace corvandel::testing {

// Fills an RGB32 image, a format without transparency, and moves it into a shared picture.
forms::PicturePtr plainPicture(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return forms::Picture::fromImage(std::move(image));
}

} // namespace corvandel::testing
