// SPDX-License-Identifier: GPL-3.0-or-later
// Shell-fan tiles (three patterns, each at four sizes) and star-neon tiles (two variants), per
// colour set. The motifs are laid out on a whole number of repeats so the tiles have no seams.

#include "Canvas.h"
#include "Palette.h"
#include "PictureFamilies.h"
#include "TileNoise.h"

#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace corvandel::assets {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr std::array<std::pair<char, int>, 4> kShellSizes {
    {{'A', 120}, {'B', 96}, {'C', 78}, {'D', 60}}};
constexpr int kScalesAcross = 4;

// Rows of overlapping discs, each drawn by `scale` at its centre and radius; the rows are painted
// from the top down so each row overlaps the one above, and alternate rows shift by half. The rows
// run past both edges (an even number of rows per tile keeps the shifts in step), so the overlaps
// at the edges match those inside and the tile has no seam.
void layScales(
    QPainter& painter, double side, const std::function<void(QPainter&, QPointF, double)>& scale)
{
    const double width = side / kScalesAcross;
    const double rowHeight = width / 2;
    const int rows = kScalesAcross * 2;
    for (int row = -2; row <= rows + 2; ++row) {
        for (int col = -1; col <= kScalesAcross + 1; ++col) {
            const bool shifted = ((row % 2) + 2) % 2 == 0;
            scale(painter,
                QPointF((col + (shifted ? 0.5 : 0.0)) * width, row * rowHeight),
                width / 2);
        }
    }
}

QImage shellFan(const ColourFamily& colour, int pattern, int side)
{
    QImage image = filledImage({side, side}, colour.dark);
    QPainter painter(&image);
    prepare(painter);
    const double s = side;
    switch (pattern) {
    case 1: // fish scales
        layScales(painter, s, [&](QPainter& p, QPointF c, double r) {
            QRadialGradient shade(c + QPointF(0, -r * 0.4), r * 1.2);
            shade.setColorAt(0, colour.light);
            shade.setColorAt(1, colour.base);
            p.setPen(QPen(colour.dark, std::max(1.0, r * 0.08)));
            p.setBrush(shade);
            p.drawEllipse(c, r, r);
        });
        break;
    case 2: // scallop shells with their ribs
        layScales(painter, s, [&](QPainter& p, QPointF c, double r) {
            p.setPen(QPen(colour.dark, std::max(1.0, r * 0.07)));
            p.setBrush(mix(colour.base, colour.light, 0.45));
            p.drawEllipse(c, r, r);
            p.setPen(QPen(scaled(colour.base, 0.8), std::max(0.8, r * 0.05)));
            const QPointF hinge = c + QPointF(0, r * 0.85);
            for (int i = 0; i < 7; ++i) {
                const double angle = kPi + kPi * (i + 1) / 8.0;
                p.drawLine(
                    hinge, c + QPointF(std::cos(angle) * r * 0.95, std::sin(angle) * r * 0.95));
            }
        });
        break;
    default: // waves of nested arcs
        layScales(painter, s, [&](QPainter& p, QPointF c, double r) {
            const std::array rings {colour.light, colour.base, colour.light, colour.dark};
            for (std::size_t i = 0; i < rings.size(); ++i) {
                const double ri = r * (1.0 - 0.24 * static_cast<double>(i));
                p.setPen(QPen(colour.dark, std::max(0.8, r * 0.05)));
                p.setBrush(rings[i]);
                p.drawEllipse(c, ri, ri);
            }
        });
        break;
    }
    return image;
}

QPainterPath starPath(QPointF centre, double radius, int points, double inner)
{
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = -kPi / 2 + i * kPi / points;
        const double r = i % 2 == 0 ? radius : radius * inner;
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

// A neon tube: wide faint strokes under a narrow bright one.
void neonStroke(QPainter& painter, const QPainterPath& path, const QColor& colour)
{
    for (const auto& [width, alpha] :
        {std::pair {9.0, 30}, std::pair {6.0, 50}, std::pair {3.5, 110}}) {
        QColor glow = colour;
        glow.setAlpha(alpha);
        painter.setPen(QPen(glow, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.setPen(
        QPen(mix(colour, Qt::white, 0.6), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
}

QImage starNeon(const ColourFamily& colour, int variant)
{
    constexpr double kSide = 200;
    QImage image = filledImage({200, 200}, mix(Qt::black, colour.dark, 0.35));
    QPainter painter(&image);
    prepare(painter);
    painter.setBrush(Qt::NoBrush);
    const QColor second = variant == 1 ? colour.light : QColor(255, 255, 255);
    paintWrapped(painter, {kSide, kSide}, [&](QPainter& p) {
        if (variant == 1) {
            neonStroke(p, starPath({50, 50}, 34, 5, 0.45), scaled(colour.base, 1.3));
            neonStroke(p, starPath({150, 150}, 34, 5, 0.45), scaled(colour.base, 1.3));
            neonStroke(p, starPath({150, 50}, 16, 5, 0.45), second);
            neonStroke(p, starPath({50, 150}, 16, 5, 0.45), second);
        } else {
            neonStroke(p, starPath({100, 100}, 40, 4, 0.3), scaled(colour.base, 1.3));
            neonStroke(p, starPath({0, 0}, 40, 4, 0.3), scaled(colour.base, 1.3));
            QPainterPath rings;
            rings.addEllipse(QPointF(100, 0), 12, 12);
            rings.addEllipse(QPointF(0, 100), 12, 12);
            neonStroke(p, rings, second);
        }
    });
    return image;
}

} // namespace

void addShellAndNeonTiles(TaskList& tasks)
{
    for (const ColourFamily& colour : kColourSets) {
        tasks.push_back({"shell and neon tiles " + std::string(colour.code), [&colour] {
                             const std::string code(colour.code);
                             std::vector<Picture> pictures;
                             for (int pattern = 1; pattern <= 3; ++pattern) {
                                 for (const auto& [letter, side] : kShellSizes) {
                                     pictures.push_back(
                                         {"SHELLFAN" + code + std::to_string(pattern) + letter,
                                             PictureKind::Jpeg,
                                             shellFan(colour, pattern, side)});
                                 }
                             }
                             for (const int variant : {1, 2}) {
                                 pictures.push_back({"STARNEON" + code + std::to_string(variant),
                                     PictureKind::Jpeg,
                                     starNeon(colour, variant)});
                             }
                             return pictures;
                         }});
    }
}

} // namespace corvandel::assets
