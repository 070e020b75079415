// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/DecorationArrangements.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace corvandel::layout {

namespace {

using forms::Pixels;

// Computes where the 24 decoration slots stand for a layout, as plain arithmetic on the area's
// measures. decorationLayoutFor turns a draw into a layout, and isRingArrangement tells whether it
// is one for arrangeRing, which fills a whole ring and then parks the slots the layout leaves out.
// The other arrange functions build layouts of their own. Each of them gives all 24 slots a place,
// on the screen or at the park place, so none is left unset.
int nearestWhole(double value)
{
    return forms::makeWhole(value);
}

// The measures of a rule in whole pixels.
struct Measures
{
    int w;
    int h;
    int s;
    // Taken off a centre position to get a decoration's left or top edge.
    int half;

    explicit Measures(const DecorationArea& area)
        : w(area.width.value)
        , h(area.height.value)
        , s(area.size.value)
        , half(nearestWhole(area.size.value / 2.0))
    { }
};

void put(SlotPlaces& places, int slot, int left, int top)
{
    places.place(slot, SlotPlace {Pixels {left}, Pixels {top}});
}

void parkRange(SlotPlaces& places, const DecorationArea& area, int first, int last)
{
    for (int slot = first; slot <= last; ++slot) {
        places.place(slot, area.park);
    }
}

// A ring with corner slots, clockwise from the top left: 1 to 7 along the top, 8 to 13 down the
// right, 14 to 19 back along the bottom, 20 to 24 up the left. With width 1025 and size 40 the gap
// is 745 / 6 = 124 and the step 164, so slot 7 starts at 984 and ends one pixel short of the edge.
SlotPlaces hugging1(const DecorationArea& area)
{
    const Measures m(area);
    // The one division of the arrangements that drops its fraction.
    const int sx = (m.w - 7 * m.s) / 6 + m.s;
    const int sy = (m.h - 7 * m.s) / 6 + m.s;
    SlotPlaces places;
    for (int k = 0; k <= 6; ++k) {
        put(places, 1 + k, k * sx, 0);
    }
    for (int k = 1; k <= 6; ++k) {
        put(places, 7 + k, 6 * sx, k * sy);
        put(places, 13 + k, (6 - k) * sx, 6 * sy);
    }
    for (int k = 1; k <= 5; ++k) {
        put(places, 19 + k, 0, (6 - k) * sy);
    }
    return places;
}

// The rings without corner slots: `across` slots along the top and the bottom, `down` along each
// side, numbered clockwise from the top left.
SlotPlaces huggingWithoutCorners(const DecorationArea& area, int across, int down)
{
    // The two counts must add up to 12: fewer leave slots unplaced, more run past 24 and throw.
    const Measures m(area);
    // The steps lie between centres: width 1200 with 5 across gives 200, so at size 40 slot 1
    // starts at 180.
    const int dx = nearestWhole(m.w / double(across + 1));
    const int dy = nearestWhole(m.h / double(down + 1));
    SlotPlaces places;
    for (int j = 1; j <= across; ++j) {
        put(places, j, j * dx - m.half, 0);
        put(places, across + down + j, (across + 1 - j) * dx - m.half, m.h - m.s);
    }
    for (int j = 1; j <= down; ++j) {
        put(places, across + j, m.w - m.s, j * dy - m.half);
        put(places, 2 * across + down + j, 0, (down + 1 - j) * dy - m.half);
    }
    return places;
}

bool keptOnRing(DecorationLayout layout, RingVariant ring, int slot)
{
    switch (layout) {
    case DecorationLayout::ThreePerSide:
        // On the ring with corners, slots 1, 4, 7 and so on up to 22 are each corner and the
        // middle of each side.
        return slot % 3 == 1;
    case DecorationLayout::BigCorners:
        return slot % 6 != 4;
    case DecorationLayout::Skip:
        return slot % 2 == 1;
    case DecorationLayout::FourCorners: {
        // The first and the last slot of each side of the ring.
        constexpr std::array<int, 8> kHugging2 {1, 5, 6, 12, 13, 17, 18, 24};
        constexpr std::array<int, 8> kHugging3 {1, 7, 8, 12, 13, 19, 20, 24};
        if (ring == RingVariant::Hugging1) {
            // Only this ring has slots in the corners: 1, 7, 13 and 19. The other two keep the
            // eight slots nearest to the corners.
            return slot % 6 == 1;
        }
        const auto& kept = ring == RingVariant::Hugging2 ? kHugging2 : kHugging3;
        return std::find(kept.begin(), kept.end(), slot) != kept.end();
    }
    case DecorationLayout::EVEN:
        return slot % 2 == 0;
    case DecorationLayout::Edges:
        // On the ring with corners, these are each corner and its neighbour on either side, such
        // as 24, 1 and 2; Inside keeps the other twelve.
        return slot % 6 == 0 || slot % 6 == 1 || slot % 6 == 2;
    case DecorationLayout::Inside:
        return slot % 6 >= 3;
    default:
        return true;
    }
}

// The grid of Six to Nine: seven across and seven down with eight equal gaps.
struct InsetGrid
{
    int gx;
    int gy;
    // The step from one slot to the next. Width 1000 and size 40 give a gap of 90 and a step of
    // 130, so the seventh slot spans 870 to 910 and leaves 90 again.
    int sx;
    int sy;

    explicit InsetGrid(const Measures& m)
        : gx(nearestWhole((m.w - 7 * m.s) / 8.0))
        , gy(nearestWhole((m.h - 7 * m.s) / 8.0))
        , sx(gx + m.s)
        , sy(gy + m.s)
    { }
};

} // namespace

std::optional<SlotPlace> SlotPlaces::at(int slot) const
{
    return m_places[position(slot)];
}

// Overwrites an earlier place, which arrangeRing and the no2 corners rely on.
void SlotPlaces::place(int slot, SlotPlace place)
{
    m_places[position(slot)] = place;
}

std::size_t SlotPlaces::position(int slot)
{
    // Checked before the cast, which would turn slot 0 into a huge index.
    if (slot < 1 || slot > kDecorationSlots) {
        throw std::out_of_range("decoration slot " + std::to_string(slot) + " outside 1..24");
    }
    return static_cast<std::size_t>(slot - 1);
}

// Lies 100 pixels beyond both the right and the bottom edge, so a decoration parked there is off
// the screen.
SlotPlace parkPlace(Pixels screenWidth, Pixels screenHeight)
{
    return {screenWidth + Pixels {100}, screenHeight + Pixels {100}};
}

// Draws 1 to 17 pick from the table; any other number, such as 0 or 18, gives Ten. In play mode
// draws 8 and 9 give Ten as well.
DecorationLayout decorationLayoutFor(int draw, bool playMode)
{
    constexpr std::array<DecorationLayout, 17> kByDraw {DecorationLayout::One,
        DecorationLayout::Two,
        DecorationLayout::Three,
        DecorationLayout::Four,
        DecorationLayout::Five,
        DecorationLayout::Six,
        DecorationLayout::Seven,
        DecorationLayout::Eight,
        DecorationLayout::Nine,
        DecorationLayout::ThreePerSide,
        DecorationLayout::BigCorners,
        DecorationLayout::Skip,
        DecorationLayout::FourCorners,
        DecorationLayout::EVEN,
        DecorationLayout::Edges,
        DecorationLayout::Inside,
        DecorationLayout::All24};
    if (draw < 1 || draw > static_cast<int>(kByDraw.size())) {
        return DecorationLayout::Ten;
    }
    const DecorationLayout layout = kByDraw[static_cast<std::size_t>(draw - 1)];
    if (playMode && (layout == DecorationLayout::Eight || layout == DecorationLayout::Nine)) {
        return DecorationLayout::Ten;
    }
    return layout;
}

bool isRingArrangement(DecorationLayout layout)
{
    // Rests on the order of the enumerators: the ring layouts must be declared from ThreePerSide
    // on, and the others before it.
    return layout >= DecorationLayout::ThreePerSide;
}

SlotPlaces arrangeRing(DecorationLayout layout, RingVariant ring, const DecorationArea& area)
{
    SlotPlaces places = ring == RingVariant::Hugging1 ? hugging1(area)
        : ring == RingVariant::Hugging2               ? huggingWithoutCorners(area, 5, 7)
                                                      : huggingWithoutCorners(area, 7, 5);
    // The slots that stay keep their numbers and places: Skip parks 2, 4 and so on up to 24 and
    // closes no gaps.
    for (int slot = 1; slot <= kDecorationSlots; ++slot) {
        if (!keptOnRing(layout, ring, slot)) {
            places.place(slot, area.park);
        }
    }
    return places;
}

// The same places as the Hugging2 ring, but numbered side by side: left 1 to 7, right 8 to 14, top
// 15 to 19, bottom 20 to 24.
SlotPlaces arrangeTwo(const DecorationArea& area)
{
    const Measures m(area);
    const int dx = nearestWhole(m.w / 6.0);
    const int dy = nearestWhole(m.h / 8.0);
    SlotPlaces places;
    for (int j = 1; j <= 7; ++j) {
        put(places, j, 0, j * dy - m.half);
        put(places, 7 + j, m.w - m.s, j * dy - m.half);
    }
    for (int j = 1; j <= 5; ++j) {
        put(places, 14 + j, j * dx - m.half, 0);
        put(places, 19 + j, j * dx - m.half, m.h - m.s);
    }
    return places;
}

// Three slots run from each corner along both its edges, with one decoration's width between them,
// numbered anticlockwise from the top left. With height 768 and size 40, b is 728 and the left
// edge gets 0, 80, 160, 568, 648 and 728. The later edges leave out corners already taken, which
// makes 20 slots.
SlotPlaces arrangeFour(const DecorationArea& area)
{
    const Measures m(area);
    const int d = 2 * m.s;
    const int r = m.w - m.s;
    const int b = m.h - m.s;
    SlotPlaces places;
    const std::array<int, 6> leftEdge {0, d, 2 * d, b - 2 * d, b - d, b};
    for (int i = 0; i < 6; ++i) {
        put(places, 1 + i, 0, leftEdge[static_cast<std::size_t>(i)]);
    }
    const std::array<int, 5> bottomEdge {d, 2 * d, r - 2 * d, r - d, r};
    for (int i = 0; i < 5; ++i) {
        put(places, 7 + i, bottomEdge[static_cast<std::size_t>(i)], b);
    }
    const std::array<int, 5> rightEdge {b - d, b - 2 * d, 2 * d, d, 0};
    for (int i = 0; i < 5; ++i) {
        put(places, 12 + i, r, rightEdge[static_cast<std::size_t>(i)]);
    }
    const std::array<int, 4> topEdge {r - d, r - 2 * d, 2 * d, d};
    for (int i = 0; i < 4; ++i) {
        put(places, 17 + i, topEdge[static_cast<std::size_t>(i)], 0);
    }
    parkRange(places, area, 21, 24);
    return places;
}

// The twenty places of arrangeFour, numbered clockwise from the top left.
SlotPlaces arrangeFive(const DecorationArea& area)
{
    const Measures m(area);
    const int d = 2 * m.s;
    const int r = m.w - m.s;
    const int b = m.h - m.s;
    SlotPlaces places;
    const std::array<int, 6> topEdge {0, d, 2 * d, r - 2 * d, r - d, r};
    for (int i = 0; i < 6; ++i) {
        put(places, 1 + i, topEdge[static_cast<std::size_t>(i)], 0);
    }
    const std::array<int, 5> rightEdge {d, 2 * d, b - 2 * d, b - d, b};
    for (int i = 0; i < 5; ++i) {
        put(places, 7 + i, r, rightEdge[static_cast<std::size_t>(i)]);
    }
    const std::array<int, 5> bottomEdge {r - d, r - 2 * d, 2 * d, d, 0};
    for (int i = 0; i < 5; ++i) {
        put(places, 12 + i, bottomEdge[static_cast<std::size_t>(i)], b);
    }
    const std::array<int, 4> leftEdge {b - d, b - 2 * d, 2 * d, d};
    for (int i = 0; i < 4; ++i) {
        put(places, 17 + i, 0, leftEdge[static_cast<std::size_t>(i)]);
    }
    parkRange(places, area, 21, 24);
    return places;
}

SlotPlaces arrangeSixSeven(const DecorationArea& area, CornerVariant corners)
{
    const Measures m(area);
    const InsetGrid grid(m);
    SlotPlaces places;
    for (int k = 0; k <= 6; ++k) {
        put(places, 1 + k, grid.gx + k * grid.sx, 0);
        put(places, 8 + k, grid.gx + k * grid.sx, m.h - m.s);
    }
    // Steps 0 and 6 are left out, as the rows already fill the ends of the grid.
    for (int k = 1; k <= 5; ++k) {
        put(places, 14 + k, 0, grid.gy + k * grid.sy);
        put(places, 19 + k, m.w - m.s, grid.gy + k * grid.sy);
    }
    if (corners == CornerVariant::no2) {
        // The row ends stand on the columns' grid, one gap in from the top and bottom edges.
        for (const int slot : {1, 7}) {
            // at() has a value here, because the first loop placed slots 1 to 14.
            put(places, slot, places.at(slot)->left.value, grid.gy);
        }
        for (const int slot : {8, 14}) {
            put(places, slot, places.at(slot)->left.value, grid.gy + 6 * grid.sy);
        }
    }
    return places;
}

// Numbered like arrangeSixSeven, but the whole frame stands one gap in from each edge.
SlotPlaces arrangeEight(const DecorationArea& area)
{
    const InsetGrid grid {Measures(area)};
    SlotPlaces places;
    for (int k = 0; k <= 6; ++k) {
        put(places, 1 + k, grid.gx + k * grid.sx, grid.gy);
        put(places, 8 + k, grid.gx + k * grid.sx, grid.gy + 6 * grid.sy);
    }
    for (int k = 1; k <= 5; ++k) {
        put(places, 14 + k, grid.gx, grid.gy + k * grid.sy);
        put(places, 19 + k, grid.gx + 6 * grid.sx, grid.gy + k * grid.sy);
    }
    return places;
}

// The places of arrangeEight, numbered clockwise from the top left as in hugging1.
SlotPlaces arrangeNine(const DecorationArea& area)
{
    const InsetGrid grid {Measures(area)};
    SlotPlaces places;
    for (int k = 0; k <= 6; ++k) {
        put(places, 1 + k, grid.gx + k * grid.sx, grid.gy);
    }
    for (int k = 1; k <= 6; ++k) {
        put(places, 7 + k, grid.gx + 6 * grid.sx, grid.gy + k * grid.sy);
        put(places, 13 + k, grid.gx + (6 - k) * grid.sx, grid.gy + 6 * grid.sy);
    }
    for (int k = 1; k <= 5; ++k) {
        put(places, 19 + k, grid.gx, grid.gy + (6 - k) * grid.sy);
    }
    return places;
}

} // namespace corvandel::layout
