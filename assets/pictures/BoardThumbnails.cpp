// SPDX-License-Identifier: GPL-3.0-or-later
// The board chooser's 27 x 81 thumbnails: each board style drawn whole and shrunk, the thermometer
// and bar boards with sample columns and bars so the kind of board shows at a glance.

#include "BoardGeometry.h"
#include "BoardPictures.h"
#include "Canvas.h"
#include "PictureFamilies.h"

namespace corvandel::assets {
namespace {

// Queues two tasks that, when run, draw full-size boards and shrink them to thumbnails. Peg boards
// are shrunk as drawn, while thermometer and bar boards first get sample scores painted on, placed
// by thermometerTop and barTop. Shrinking comes last, so the samples are measured in the board's
// own 171 x 560 pixels.
constexpr QSize kThumbnailSize {27, 81};

// Sample scores for the thumbnails: the blue and the red pegs.
constexpr int kSampleHoleOne = 84;
constexpr int kSampleHoleTwo = 52;

QImage withSampleColumns(QImage board)
{
    QPainter painter(&board);
    prepare(painter);
    painter.setPen(Qt::NoPen);
    const std::array<std::pair<double, int>, 2> columns {
        {{23.0, kSampleHoleOne}, {148.3, kSampleHoleTwo}}};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        painter.setBrush(kPegColours[i == 0 ? 0 : 5]);
        const auto [centre, hole] = columns[i];
        const double top = thermometerTop(hole);
        // Column and bulb overlap at the foot: the column ends at 548 and the bulb spans 536 to
        // 556. For hole 84 the column starts near 162.3, so it is about 386 tall.
        painter.drawRoundedRect(QRectF(centre - 5, top, 10, 548 - top), 5, 5);
        painter.drawEllipse(QPointF(centre, 546), 10, 10);
    }
    return board;
}

QImage withSampleBars(int style)
{
    QImage board = drawBarBoard(style);
    QPainter painter(&board);
    const double oneTop = barTop(Track::One, kSampleHoleOne);
    // Track one's bar stops at its fixed bottom, about 263.3, and not at the board's edge: hole 84
    // gives a top near 86.9 and a height near 176.5.
    painter.fillRect(
        QRectF(0, oneTop, kBoardSize.width(), kTrackOneBarBottom - oneTop), kPegColours[0]);
    const double twoTop = barTop(Track::Two, kSampleHoleTwo);
    painter.fillRect(QRectF(0, twoTop, kBoardSize.width(), 560 - twoTop), kPegColours[5]);
    // The overlay goes on last because the bars fill the board's whole width and would paint over
    // it.
    painter.drawImage(0, 0, drawBarOverlay(style));
    return board;
}

// The shrink does not keep proportions: 27 x 81 is a little wider in shape than 171 x 560. A
// sample column 10 pixels wide ends up about 1.6 wide.
QImage thumbnail(const QImage& board)
{
    return scaledTo(board, kThumbnailSize);
}

} // namespace

void addBoardThumbnails(TaskList& tasks)
{
    tasks.push_back({"peg board thumbnails", [] {
                         std::vector<Picture> pictures;
                         // These pictures come once per colour set, so the set's boardCode joins
                         // the style number in the name to tell them apart.
                         for (const int style : {1, 3}) {
                             for (const ColourFamily& family : kColourSets) {
                                 pictures.push_back({"BOARDSM" + std::to_string(style)
                                         + std::string(family.boardCode),
                                     PictureKind::Gif,
                                     thumbnail(drawPegBoard(style, 121, &family))});
                             }
                         }
                         for (int style = 1; style <= 6; ++style) {
                             pictures.push_back({"DESIGN_ImgBoardsPix_" + std::to_string(style),
                                 PictureKind::Png,
                                 thumbnail(drawPegBoard(style, 121, nullptr))});
                         }
                         return pictures;
                     }});
    tasks.push_back(
        {"score board thumbnails", [] {
             std::vector<Picture> pictures;
             for (const int style : {7, 8}) {
                 for (const ColourFamily& back : kCardBackColours) {
                     pictures.push_back(
                         {"BOARDSM" + std::to_string(style) + std::string(back.boardCode),
                             PictureKind::Jpeg,
                             thumbnail(withSampleColumns(drawThermometerBoard(style, back)))});
                 }
                 // This sits outside the colour loop, so each style gets one such picture, in the
                 // first back colour.
                 pictures.push_back({"DESIGN_ImgBoardsPix_" + std::to_string(style),
                     PictureKind::Png,
                     thumbnail(
                         withSampleColumns(drawThermometerBoard(style, kCardBackColours[0])))});
             }
             for (int style = 9; style <= 12; ++style) {
                 pictures.push_back({"DESIGN_ImgBoardsPix_" + std::to_string(style),
                     PictureKind::Png,
                     thumbnail(withSampleBars(style))});
             }
             return pictures;
         }});
}

} // namespace corvandel::assets
