// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lettering.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace corvandel::assets {

QFont letteringFont(Lettering lettering, double pixelSize)
{
    QFont font;
    switch (lettering) {
    case Lettering::Sans:
        font = QFont(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        break;
    case Lettering::Serif:
        font = QFont(QStringLiteral("Liberation Serif"));
        font.setBold(true);
        break;
    case Lettering::SansCondensed:
        font = QFont(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setStretch(QFont::SemiCondensed);
        break;
    case Lettering::SerifItalic:
        font = QFont(QStringLiteral("Liberation Serif"));
        font.setBold(true);
        font.setItalic(true);
        break;
    }
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Steps down one pixel at a time, so 24 tries 24, 23 and so on to 7. The width must fit exactly,
// while the height may exceed the box by 2 pixels. The fallback at 6 is not measured, so very long
// text can still run over the box.
QFont fittedFont(Lettering lettering, const QString& text, double pixelSize, QSizeF box)
{
    for (double size = pixelSize; size > 6; size -= 1) {
        const QFont font = letteringFont(lettering, size);
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= box.width()
            && metrics.ascent() + metrics.descent() <= box.height() + 2) {
            return font;
        }
    }
    return letteringFont(lettering, 6);
}

void drawOutlinedText(QPainter& painter,
    const QRectF& box,
    int alignment,
    const QString& text,
    const QFont& font,
    const QColor& fill,
    const QColor& outline,
    double outlineWidth)
{
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    double x = box.left();
    // Without a horizontal flag the text starts at the left edge, and without a vertical one it
    // rests on the bottom edge. Centring is tested first and wins if flags are combined.
    if (alignment & Qt::AlignHCenter) {
        x = box.center().x() - width / 2;
    } else if (alignment & Qt::AlignRight) {
        x = box.right() - width;
    }
    // Cap height centred, so capitals and digits sit in the middle of a band.
    double baseline = box.bottom() - metrics.descent();
    if (alignment & Qt::AlignVCenter) {
        // With a centre at y = 50 and capitals 14 high, the baseline is 57 and the capitals reach
        // from 43 to 57.
        baseline = box.center().y() + metrics.capHeight() / 2;
    } else if (alignment & Qt::AlignTop) {
        baseline = box.top() + metrics.ascent();
    }
    QPainterPath path;
    path.addText(QPointF(x, baseline), font, text);
    painter.save();
    if (outlineWidth > 0) {
        // A pen straddles the path, so half its width falls inside the letters. Doubling it leaves
        // the wanted width outside: an outline of 2 uses a pen of 4. The fill is drawn afterwards
        // to cover the inner half, so the order matters.
        painter.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

} // namespace corvandel::assets
