// SPDX-License-Identifier: GPL-3.0-or-later
// The name plates under a board's labels: the players' names and points, and the winner's word,
// lie on deep insets, so the skins' board label colours, light or middling, read on every board.

#include "BoardGeometry.h"
#include "BoardPictures.h"
#include "Canvas.h"

#include <QPainterPath>

#include <array>
#include <vector>

namespace corvandel::assets {
namespace {

// Where the game puts a side's name label (its points label lies right under it), in twips, by
// the board style's group of places; each label is 500 x 240 twips.
struct LabelPlaces
{
    QPointF computer;
    QPointF player;
    // The winner's word, 1100 x 300 twips: on the bar boards over the winner's own bar.
    std::vector<QPointF> winner;
};

const std::array<LabelPlaces, 4> kLabelPlaces {{
    {{640, 2640}, {1510, 2640}, {{740, 1020}}},
    {{640, 2640}, {1500, 2640}, {{740, 1020}}},
    {{640, 2640}, {1500, 2640}, {{740, 20}}},
    {{960, 1320}, {1070, 5040}, {{620, 840}, {720, 4560}}},
}};

constexpr QSizeF kPlateTwips {500, 480};
constexpr QSizeF kWinnerTwips {1100, 300};

int groupOf(int boardStyle)
{
    if (boardStyle <= 3) {
        return 0;
    }
    if (boardStyle <= 6) {
        return 1;
    }
    return boardStyle <= 8 ? 2 : 3;
}

} // namespace

void drawLabelPlates(QPainter& painter, int boardStyle, const QColor& plate, const QColor& rim)
{
    const LabelPlaces& places = kLabelPlaces[static_cast<std::size_t>(groupOf(boardStyle))];
    painter.save();
    painter.setPen(QPen(rim, 1));
    painter.setBrush(plate);
    for (const QPointF twips : {places.computer, places.player}) {
        // Narrowed a little, clear of the holes on either side.
        const QRectF area = QRectF(twips / kTwipsPerPixel, kPlateTwips / kTwipsPerPixel)
                                .adjusted(3.5, 0.5, -3.5, -0.5);
        painter.drawRoundedRect(area, 3, 3);
    }
    for (const QPointF winner : places.winner) {
        // Just wide enough for the word, which the label centres.
        const QRectF label(winner / kTwipsPerPixel, kWinnerTwips / kTwipsPerPixel);
        painter.drawRoundedRect(label.adjusted(14, 1, -14, -1), 3, 3);
    }
    painter.restore();
}

} // namespace corvandel::assets
