// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/CribPileDrawing.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace corvandel::pictures {

forms::PicturePtr drawCribPile(
    const forms::Picture& back, forms::Length width, std::span<const forms::Length> lefts)
{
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

} // namespace corvandel::pictures
