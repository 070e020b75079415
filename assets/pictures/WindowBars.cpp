// SPDX-License-Identifier: GPL-3.0-or-later
// The thirteen window bars of the backdrop window's store, lying (for the title and bottom strips)
// and standing (for the sides): a deep channel between two bright rails in the skin colours, shown
// stretched. The titles and the status line lie in the channel, so the light and middling text
// colours of the skins read there.

#include "Canvas.h"
#include "Palette.h"
#include "PictureFamilies.h"
#include "TileNoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace corvandel::assets {
namespace {

constexpr int kThickness = 20;
constexpr int kLength = 1024;

struct Bar
{
    std::string_view control; // the horizontal bar's control
    std::string_view word;
    int variant;
};

// By bar index 1..13.
constexpr std::array<Bar, 13> kBars {{{"ImgBarBlu1", "BLU", 1},
    {"ImgBarBlu2", "BLU", 2},
    {"ImgBarGold1", "GOLD", 1},
    {"ImgBarGold2", "GOLD", 2},
    {"ImgBarOrng1", "ORNG", 1},
    {"ImgBarOrng2", "ORNG", 2},
    {"ImgBarOrng3", "ORNG", 3},
    {"ImgBarPink", "PINK", 1},
    {"ImgBarPpl1", "PPL", 1},
    {"ImgBarPpl2", "PPL", 2},
    {"ImgBarGrn", "GRN", 1},
    {"ImgBarWht1", "WHT", 1},
    {"ImgBarWht2", "SLVR", 1}}};

// Rows of each rail, top and bottom.
constexpr int kRail = 3;

QImage lyingBar(const ColourFamily& colour, std::uint32_t seed)
{
    const TileNoise noise(seed);
    const QColor channel = deepGround(colour);
    return shadePixels({kLength, kThickness}, [&](int x, int y) {
        const double along = (x + 0.5) / kLength;
        const double brushed = noise.value(along, (y + 0.5) / kThickness, 64, 1) - 0.5;
        if (y == 0 || y == kThickness - 1) {
            return colour.dark;
        }
        const int fromEdge = std::min(y, kThickness - 1 - y);
        if (fromEdge < kRail) {
            // A rounded rail: lit in its middle row.
            const double lit = std::sin(std::numbers::pi * fromEdge / kRail);
            return scaled(mix(colour.base, colour.light, 0.7 * lit), 1.0 + 0.08 * brushed);
        }
        return scaled(channel, 1.0 + 0.04 * brushed);
    });
}

} // namespace

void addWindowBars(TaskList& tasks)
{
    tasks.push_back({"window bars",
        [] {
            std::vector<Picture> pictures;
            for (std::size_t i = 0; i < kBars.size(); ++i) {
                const Bar& bar = kBars[i];
                const ColourFamily colour = shadeOf(familyByWord(bar.word), bar.variant);
                const QImage lying = lyingBar(colour, seedFromName(bar.control.data()));
                pictures.push_back({"DESIGN_" + std::string(bar.control), PictureKind::Png, lying});
                pictures.push_back({"DESIGN_ImgBarV_" + std::to_string(i + 1),
                    PictureKind::Png,
                    lying.copy(0, 0, 768, kThickness).transformed(QTransform().rotate(90))});
            }
            return pictures;
        }});
}

} // namespace corvandel::assets
