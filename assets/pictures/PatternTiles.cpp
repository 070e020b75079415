// SPDX-License-Identifier: GPL-3.0-or-later
// The skin's larger pattern tiles, one per colour set: thatch, new thatch (herringbone), tessel,
// marble, plaid, four suits and casino. Each repeats without a seam at its own size.

#include "Canvas.h"
#include "Palette.h"
#include "PictureFamilies.h"
#include "SuitShapes.h"
#include "Surfaces.h"
#include "TileNoise.h"

#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace corvandel::assets {
namespace {

// Paints seven repeating background pictures for a colour set; addPatternTiles queues them as one
// task per set. Thatch, herringbone, marble and plaid work out each pixel on its own through
// shadePixels, and they repeat because their cells, slats, waves or threads fit the picture a
// whole number of times. Tessel, four suits and casino paint shapes over a cloth ground and leave
// whatever crosses an edge to paintWrapped. Noise and cloth are seeded from a name made of pattern
// and colour code, so the pictures share no state beyond the constant palette.
constexpr double kPi = std::numbers::pi;

double fraction(double x)
{
    // Rounding down rather than towards zero keeps the result from going negative: -0.25 gives
    // 0.75. The sines below rely on that.
    return x - std::floor(x);
}

std::string seedName(const char* family, const ColourFamily& colour)
{
    // Pattern and colour code together make the seed text, for example "thatchBLU", so two
    // patterns in one colour do not start from the same text.
    return std::string(family) + std::string(colour.code);
}

// A basket weave: squares of three strands, alternately across and down.
QImage thatch(const ColourFamily& colour)
{
    constexpr int kSide = 194;
    // Must stay even. Across the seam cell 7 meets cell 0, and their strands differ in direction
    // only while the count is even.
    constexpr int kCells = 8;
    const TileNoise noise(seedFromName(seedName("thatch", colour).c_str()));
    const QColor straw(232, 206, 138);
    const QColor light = mix(straw, colour.light, 0.45);
    const QColor dark = mix(QColor(120, 92, 40), colour.dark, 0.55);
    return shadePixels({kSide, kSide}, [&](int x, int y) {
        const double u = (x + 0.5) / kSide;
        const double v = (y + 0.5) / kSide;
        const int cx = static_cast<int>(u * kCells);
        const int cy = static_cast<int>(v * kCells);
        const bool across = (cx + cy) % 2 == 0;
        const double along = fraction(across ? u * kCells : v * kCells);
        // Position across a strand, three strands to a cell. It is measured at right angles to
        // along, so the two swap u and v together when the weave turns.
        const double side = fraction((across ? v : u) * kCells * 3);
        // The sine of a half turn is 0 at both sides of a strand and 1 in its middle; the power
        // below 1 widens the bright top. side must stay within 0 to 1, since a negative base with
        // this exponent gives NaN.
        const double round = std::pow(std::sin(kPi * side), 0.6);
        // Darkens a strand where it dips under its neighbour. The factor 2.2 reaches the cap of 1
        // at about 15% of the cell, so just the two ends fade.
        const double tuck = std::min(1.0, std::sin(kPi * along) * 2.2);
        // The two noise counts swap with the weave, so that the fibres turn with the strands.
        const double fibre = across ? noise.value(u, v, 24, 160) : noise.value(u, v, 160, 24);
        // At a strand's side round is 0 and the fibre term would push the weight below 0, hence
        // the clamp before mixing.
        return mix(dark, light, std::clamp(round * (0.55 + 0.45 * tuck) - 0.15 * fibre, 0.0, 1.0));
    });
}

// Herringbone: columns of slanted slats, the slant turning at every column.
QImage newThatch(const ColourFamily& colour)
{
    constexpr int kWidth = 240;
    constexpr int kHeight = 192;
    // 240 / 20 gives 12 columns. The count has to be even, or two columns of the same slant would
    // meet at the seam.
    constexpr double kColumn = 20;
    constexpr double kSlat = 12;
    const TileNoise noise(seedFromName(seedName("thnew", colour).c_str()));
    return shadePixels({kWidth, kHeight}, [&](int x, int y) {
        const int column = static_cast<int>(x / kColumn);
        const double inColumn = x - column * kColumn;
        // Slant coordinate: it grows by one per pixel in even columns and falls by one in odd
        // ones. Both sides reach y + 20 at the border between columns 0 and 1, so the slats meet
        // there without a step.
        const double d = y + (column % 2 == 0 ? inColumn : kColumn - inColumn);
        // The height holds 192 / 12 = 16 slats, and the modulo gives a slat that runs over the
        // bottom the number it has at the top. At y = 191 and inColumn = 19, d is 210, which is
        // slat 17 and so slat 1.
        const int slat = static_cast<int>(std::floor(d / kSlat)) % 16;
        const double t = fraction(d / kSlat);
        const double round = std::pow(std::sin(kPi * t), 0.5);
        const double edge = std::min(1.0, std::sin(kPi * inColumn / kColumn) * 3);
        // Sampled by column and slat number instead of by pixel, which gives a whole slat one
        // tone.
        const double tone = noise.value(column / 12.0, slat / 16.0, 12, 16);
        const QColor slatColour = mix(colour.base, colour.light, 0.25 + 0.5 * tone);
        return mix(colour.dark, slatColour, round * edge);
    });
}

int tesselSide(const ColourFamily& colour)
{
    // The catalogue lets each colour set have its own tessel size between 85 and 120 pixels.
    constexpr std::array<std::pair<std::string_view, int>, 7> kSides {{{"BLU", 120},
        {"GOLD", 100},
        {"GRN", 110},
        {"ORNG", 96},
        {"PINK", 90},
        {"PPL", 104},
        {"WHT", 85}}};
    for (const auto& [code, side] : kSides) {
        // Compared with code, not boardCode. A set whose code is absent from the table gets 100,
        // so a new set needs its own row here.
        if (code == colour.code) {
            return side;
        }
    }
    return 100;
}

QPainterPath eightPointStar(QPointF centre, double radius)
{
    QPainterPath star;
    for (int i = 0; i < 16; ++i) {
        const double angle = i * kPi / 8;
        // Tips and hollows alternate every 22.5 degrees, starting with a tip to the right. For
        // radius 26 the hollows lie at about 16.1.
        const double r = i % 2 == 0 ? radius : radius * 0.62;
        const QPointF p = centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        if (i == 0) {
            star.moveTo(p);
        } else {
            star.lineTo(p);
        }
    }
    star.closeSubpath();
    return star;
}

// A glazed tile: a star in the middle, a ring at each corner and grout lines on the diagonals.
QImage tessel(const ColourFamily& colour)
{
    const int side = tesselSide(colour);
    QImage image = clothSurface(
        {side, side}, colour.base, 0.0, seedFromName(seedName("tessel", colour).c_str()));
    QPainter painter(&image);
    prepare(painter);
    const double s = side;
    // Measures are fractions of the side because it differs by colour: at 120 pixels the grout is
    // 3.6 wide and the star's radius 31.2. The grout runs about 0.35 s from the centre, so a star
    // much larger than 0.26 s would touch it. The ring is drawn at one corner and relies on
    // paintWrapped to appear at the other three.
    paintWrapped(painter, {s, s}, [&](QPainter& p) {
        p.setPen(QPen(colour.dark, s * 0.03));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(0, s / 2), QPointF(s / 2, 0));
        p.drawLine(QPointF(s / 2, 0), QPointF(s, s / 2));
        p.drawLine(QPointF(s, s / 2), QPointF(s / 2, s));
        p.drawLine(QPointF(s / 2, s), QPointF(0, s / 2));
        p.setPen(QPen(colour.dark, s * 0.02));
        p.setBrush(colour.light);
        p.drawPath(eightPointStar({s / 2, s / 2}, s * 0.26));
        p.setBrush(scaled(colour.base, 0.75));
        p.drawEllipse(QPointF(0, 0), s * 0.17, s * 0.17);
        p.setBrush(colour.light);
        p.drawEllipse(QPointF(0, 0), s * 0.07, s * 0.07);
    });
    return image;
}

QImage marble(const ColourFamily& colour)
{
    constexpr QSize kSize {572, 273};
    const TileNoise noise(seedFromName(seedName("marble", colour).c_str()));
    const QColor stone = mix(Qt::white, colour.light, 0.55);
    return shadePixels(kSize, [&](int x, int y) {
        const double u = (x + 0.5) / kSize.width();
        const double v = (y + 0.5) / kSize.height();
        const double turbulence = noise.fractal(u, v, 8, 4, 5, 0.55);
        // The factors of u and v must be whole numbers, so that the wave ends at an edge where it
        // began; the turbulence then bends it. The vein lies where the sine crosses zero.
        const double vein = std::abs(std::sin(2 * kPi * (3 * u + 1 * v) + 9 * turbulence));
        const double fine = std::abs(std::sin(2 * kPi * (5 * u - 2 * v) + 12 * turbulence));
        const QColor base = mix(stone, colour.base, 0.25 * turbulence);
        // The high power keeps veins thin: the weight is 0.65 on the vein itself, about 0.23 at
        // vein = 0.1 and 0.07 at 0.2.
        const QColor veined = mix(base, colour.dark, 0.65 * std::pow(1 - vein, 10));
        return mix(veined, colour.base, 0.4 * std::pow(1 - fine, 14));
    });
}

// A tartan: a symmetric sett of stripes woven in a two-over-two twill.
QImage plaid(const ColourFamily& colour)
{
    const std::array<std::pair<int, QColor>, 8> sett {{{14, colour.dark},
        {4, colour.light},
        {14, colour.dark},
        {10, colour.base},
        {2, Qt::white},
        {10, colour.base},
        {20, scaled(colour.dark, 0.6)},
        {26, colour.base}}};
    // The widths above must add up to exactly 100. More would write past the end of the array,
    // fewer would leave invalid colours in the last stripes.
    std::array<QColor, 100> stripe {};
    int at = 0;
    for (const auto& [width, c] : sett) {
        for (int i = 0; i < width; ++i) {
            stripe[at++] = c;
        }
    }
    return shadePixels({100, 100}, [&](int x, int y) {
        // Picks which thread lies on top. The pattern repeats every 4 pixels both ways, which
        // divides 100 evenly. At x = 5, y = 15 the sum halves to 10, so the upright thread wins:
        // dark, with 30% of the light crossing thread.
        const bool warp = ((x + y) / 2) % 2 == 0;
        const QColor thread = warp ? stripe[x] : stripe[y];
        return mix(thread, warp ? stripe[y] : stripe[x], 0.3);
    });
}

QImage fourSuits(const ColourFamily& colour)
{
    constexpr int kSide = 260;
    constexpr double kCell = kSide / 4.0;
    QImage image = clothSurface(
        {kSide, kSide}, colour.base, 0.0, seedFromName(seedName("suitz", colour).c_str()));
    QPainter painter(&image);
    prepare(painter);
    constexpr std::array kSuits {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const Suit suit = kSuits[(col + row) % 4];
            const double size = 30;
            // Odd rows move by half a cell, 32.5 pixels. Their last suit is then centred at 260,
            // right on the edge, and needs paintWrapped for its other half.
            const QPointF centre(
                (col + 0.5) * kCell + (row % 2 == 0 ? 0 : kCell / 2), (row + 0.5) * kCell);
            paintWrapped(painter, {double(kSide), double(kSide)}, [&](QPainter& p) {
                p.setPen(QPen(colour.dark, 1.2));
                p.setBrush(isRedSuit(suit) ? colour.light : scaled(colour.base, 0.65));
                p.drawPath(suitPath(
                    suit, QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size)));
            });
        }
    }
    return image;
}

void drawChip(
    QPainter& painter, QPointF centre, double radius, const QColor& body, const QColor& edge)
{
    painter.setPen(QPen(scaled(body, 0.5), 1));
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);
    // Qt measures dashes in pen widths, so the edge marks grow with the chip. Flat caps keep the
    // gaps at full length.
    painter.setPen(QPen(edge, radius * 0.28, Qt::DashLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius * 0.82, radius * 0.82);
    painter.setPen(QPen(edge, 1));
    painter.drawEllipse(centre, radius * 0.5, radius * 0.5);
}

// A casino carpet: a gold diamond lattice on felt, chips where the lines cross and suits inside.
QImage casino(const ColourFamily& colour)
{
    constexpr int kSide = 520;
    constexpr double kStep = 130;
    const QColor felt = mix(colour.dark, colour.base, 0.45);
    QImage image =
        clothSurface({kSide, kSide}, felt, 0.0, seedFromName(seedName("casino", colour).c_str()));
    QPainter painter(&image);
    prepare(painter);
    const QColor gold(222, 186, 92);
    paintWrapped(painter, {double(kSide), double(kSide)}, [&](QPainter& p) {
        p.setPen(QPen(gold, 2.5));
        // The step is a quarter of the side, so the lattice meets itself at the seam. The lines
        // cross at the multiples of 130 and again halfway between them; chips later cover the
        // first crossings and suits the second.
        for (int k = -4; k <= 4; ++k) {
            p.drawLine(QPointF(k * kStep, 0), QPointF(k * kStep + kSide, kSide));
            p.drawLine(QPointF(k * kStep, 0), QPointF(k * kStep - kSide, kSide));
        }
    });
    constexpr std::array kSuits {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Nodes in row 0 and column 0 lie on the tile's edge, so their chips are completed by
            // paintWrapped. Four rows and columns, an even number, also keep the red and black
            // chips alternating across the seam.
            const QPointF node(col * kStep, row * kStep);
            const QPointF middle = node + QPointF(kStep / 2, kStep / 2);
            const Suit suit = kSuits[(row * 4 + col) % 4];
            paintWrapped(painter, {double(kSide), double(kSide)}, [&](QPainter& p) {
                drawChip(p,
                    node,
                    15,
                    (row + col) % 2 == 0 ? QColor(180, 20, 30) : QColor(20, 20, 24),
                    Qt::white);
                p.setPen(QPen(gold, 1.5));
                p.setBrush(isRedSuit(suit) ? QColor(200, 30, 40) : QColor(16, 16, 20));
                p.drawPath(suitPath(suit, QRectF(middle.x() - 18, middle.y() - 18, 36, 36)));
            });
        }
    }
    return image;
}

} // namespace

void addPatternTiles(TaskList& tasks)
{
    for (const ColourFamily& colour : kColourSets) {
        // Capturing by reference works because colour refers to an element of the global
        // kColourSets, which is still there when the task runs later. A copy local to the loop
        // would be gone by then.
        tasks.push_back({"pattern tiles " + std::string(colour.code), [&colour] {
                             const std::string code(colour.code);
                             return std::vector<Picture> {
                                 {"THATCH" + code, PictureKind::Jpeg, thatch(colour)},
                                 {"THNEW" + code, PictureKind::Jpeg, newThatch(colour)},
                                 {"TESSEL" + code, PictureKind::Jpeg, tessel(colour)},
                                 {"MARBLE" + code, PictureKind::Jpeg, marble(colour)},
                                 {"PLAID" + code, PictureKind::Gif, plaid(colour)},
                                 {"SUITZ" + code, PictureKind::Jpeg, fourSuits(colour)},
                                 {"CASINO" + code, PictureKind::Jpeg, casino(colour)},
                             };
                         }});
    }
}

} // namespace corvandel::assets
