// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/CribPileDrawing.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace corvandel::pictures {

// Composes several copies of one card back into a single picture, painting them on a transparent
// image that is then moved into a new picture.
forms::PicturePtr drawCribPile(
    const forms::Picture& back, forms::Length width, std::span<const forms::Length> lefts)
{
    // A zero side would make a null image that cannot be painted on, so each is at least 1; no
    // lefts gives a clear picture.
    QImage pile(std::max(width.pixels().value, 1),
        std::max(back.height().value, 1),
        QImage::Format_ARGB32_Premultiplied);
    pile.fill(Qt::transparent);
    QPainter painter(&pile);
    for (const forms::Length left : lefts) {
        painter.drawImage(left.pixels().value, 0, back.image());
    }
    painter.end();
    return forms::Picture::fromImage(std::move(pile));
}

forms::PicturePtr drawFannedDeck(const forms::Picture& back)
{
    QImage fan(92, 129, QImage::Format_ARGB32_Premultiplied);
    fan.fill(Qt::transparent);
    QPainter painter(&fan);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage small =
        back.image().scaled(52, 73, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int card = 0; card < 5; ++card) {
        painter.save();
        painter.translate(46, 138);
        // The angles are -12, -6, 0, 6 and 12 degrees about (46, 138), nine pixels below the
        // surface; later cards cover earlier ones.
        painter.rotate(-12 + 6 * card);
        painter.drawImage(QPointF(-26, -100), small);
        painter.restore();
    }
    painter.end();
    return forms::Picture::fromImage(std::move(fan));
}

} // namespace corvandel::pictures
