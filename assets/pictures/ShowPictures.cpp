// SPDX-License-Identifier: GPL-3.0-or-later
// The show's lettering: the totals 0..29 and the captions CRIB, HAND and MAIN, in three styles.
// They lie over a band of the highlight colour, so the background is transparent and the letters
// are outlined to read on light and dark bands alike.

#include "Canvas.h"
#include "Lettering.h"
#include "PictureFamilies.h"

#include <array>

namespace corvandel::assets {
namespace {

constexpr int kShowBandHeight = 22;
constexpr int kTotalWidth = 260;

struct ShowStyle
{
    Lettering lettering;
    int captionWidth;
    QColor fill;
    QColor outline;
};

// Styles 1, 2 and 3: the Arial, Times and Franklin letterings.
const std::array<ShowStyle, 3> kStyles {{
    {Lettering::Sans, 65, QColor(255, 255, 255), QColor(20, 24, 48)},
    {Lettering::Serif, 65, QColor(255, 238, 170), QColor(60, 32, 8)},
    {Lettering::SansCondensed, 58, QColor(240, 252, 255), QColor(0, 0, 0)},
}};

QImage lettered(int width, const QString& text, const ShowStyle& style, double left)
{
    QImage image = filledImage({width, kShowBandHeight}, Qt::transparent);
    QPainter painter(&image);
    prepare(painter);
    const QRectF box(left + 2, 1, width - left - 4, kShowBandHeight - 2);
    const QFont font = fittedFont(style.lettering, text, 17, box.size() - QSizeF(4, 4));
    drawOutlinedText(painter, box, Qt::AlignCenter, text, font, style.fill, style.outline, 1.5);
    painter.end();
    hardenAlpha(image);
    return image;
}

} // namespace

void addShowPictures(TaskList& tasks)
{
    for (int n = 1; n <= 3; ++n) {
        tasks.push_back(
            {"show lettering " + std::to_string(n), [n] {
                 const ShowStyle& style = kStyles[n - 1];
                 const std::string prefix = "PTS" + std::to_string(n) + "MSG";
                 std::vector<Picture> pictures;
                 // The caption picture takes the band's left end; the total's own
                 // words keep clear of it.
                 for (int total = 0; total <= 29; ++total) {
                     const QString words = total == 1 ? QStringLiteral("= 1 Point")
                                                      : QStringLiteral("= %1 Points").arg(total);
                     pictures.push_back({prefix + std::to_string(total),
                         PictureKind::Gif,
                         lettered(kTotalWidth, words, style, style.captionWidth)});
                 }
                 for (const char* caption : {"CRIB", "HAND", "MAIN"}) {
                     pictures.push_back({prefix + caption,
                         PictureKind::Gif,
                         lettered(style.captionWidth, QString::fromLatin1(caption), style, 0)});
                 }
                 return pictures;
             }});
    }
}

} // namespace corvandel::assets
