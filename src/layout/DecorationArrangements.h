// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the backdrop's 24 decoration slots stand, by the arrangements along the screen's edges:
// Two and Four to Nine, and the eight that keep part of a ring. Each is a pure function of the
// backdrop's size, the decoration size and the draws it is given.

#include "forms/Units.h"

#include <array>
#include <optional>

namespace corvandel::layout {

inline constexpr int kDecorationSlots = 24;

// `DecorationLayout`: "One" to "Ten", "3PerSide", "BigCorners", "Skip", "4Corners", "EVEN",
// "Edges", "Inside", "All24".
enum class DecorationLayout
{
    One,
    Two,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Ten,
    ThreePerSide,
    BigCorners,
    Skip,
    FourCorners,
    EVEN,
    Edges,
    Inside,
    All24,
};

// `RingVariant`: "Hugging-1", "Hugging-2", "Hugging-3".
enum class RingVariant
{
    Hugging1,
    Hugging2,
    Hugging3,
};

// `CornerVariant` of Six and Seven: "no1" puts the rows' ends on the screen edges, "no2" one gap
// in.
enum class CornerVariant
{
    no1,
    no2,
};

struct SlotPlace
{
    forms::Pixels left;
    forms::Pixels top;
    bool operator==(const SlotPlace&) const = default;
};

// The new place of each slot 1..24; a slot without one keeps the place it has.
class SlotPlaces
{
public:
    // Throws std::out_of_range outside 1..24.
    [[nodiscard]] std::optional<SlotPlace> at(int slot) const;
    void place(int slot, SlotPlace place);
    bool operator==(const SlotPlaces&) const = default;

private:
    static std::size_t position(int slot);

    std::array<std::optional<SlotPlace>, kDecorationSlots> m_places;
};

// The backdrop as the arrangements see it: its inner size, the side of a decoration, and the
// park place 100 pixels beyond the screen's right and bottom edges.
struct DecorationArea
{
    forms::Pixels width;
    forms::Pixels height;
    forms::Pixels size;
    SlotPlace park;
};

// The park place of a screen.
[[nodiscard]] SlotPlace parkPlace(forms::Pixels screenWidth, forms::Pixels screenHeight);

// The arrangement that a draw of 1..24 names (1..20 outside play mode); in play mode Eight and
// Nine give way to Ten.
[[nodiscard]] DecorationLayout decorationLayoutFor(int draw, bool playMode);
[[nodiscard]] bool isRingArrangement(DecorationLayout layout);

// The eight ring arrangements: every slot on the drawn ring, then those the name does not keep
// parked.
[[nodiscard]] SlotPlaces arrangeRing(
    DecorationLayout layout, RingVariant ring, const DecorationArea& area);

// Two: the cells of "Hugging-2", down the sides first, then along the top and the bottom.
[[nodiscard]] SlotPlaces arrangeTwo(const DecorationArea& area);
// Four and Five: five slots in each corner, numbered counter-clockwise or clockwise from the
// top-left; 21..24 parked.
[[nodiscard]] SlotPlaces arrangeFour(const DecorationArea& area);
[[nodiscard]] SlotPlaces arrangeFive(const DecorationArea& area);
// Six and Seven: seven across and five down along the edges.
[[nodiscard]] SlotPlaces arrangeSixSeven(const DecorationArea& area, CornerVariant corners);
// Eight and Nine: a ring of seven a side one gap in from every edge, by rows or clockwise.
[[nodiscard]] SlotPlaces arrangeEight(const DecorationArea& area);
[[nodiscard]] SlotPlaces arrangeNine(const DecorationArea& area);

} // namespace corvandel::layout
