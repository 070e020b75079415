// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/DecorationPlan.h"

#include "platform/Random.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace corvandel::layout {

namespace {

// Holds the tables and rules that turn random draws into the parts of a decoration plan: size,
// pictures, orders, step interval and pauses. DecorationCycle rolls and passes the result in; only
// shuffledOrder rolls for itself. Draws, steps and slots count from 1, and the table lookups and
// DecorationOrder subtract 1 and throw when the number is out of range. Nothing here keeps state
// between calls.
constexpr std::array<int, 9> kBlueGoldSets {1, 5, 13, 21, 25, 29, 41, 45, 49};
constexpr std::array<int, 6> kGreenSets {13, 17, 25, 29, 37, 49};
constexpr std::array<int, 4> kOrangeSets {13, 25, 29, 49};
constexpr std::array<int, 5> kPinkSets {9, 21, 25, 33, 41};
constexpr std::array<int, 6> kPurpleSets {5, 9, 21, 25, 33, 41};
// Each entry is the first of four consecutive picture numbers, so 13 stands for 13 to 16. The
// entries here are 4 apart, and together they cover 1 to 52 without overlap.
constexpr std::array<int, 13> kEverySet {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49};

// In milliseconds. PlanDecorationCycle rolls a fixed 8 for this table, so its length and that roll
// must change together.
constexpr std::array<int, 8> kStepIntervals {200, 320, 240, 350, 280, 160, 120, 80};
constexpr std::array<int, 5> kStartWindowPauses {2500, 3000, 4000, 2000, 3500};
constexpr std::array<int, 7> kAwaitingGamePauses {8400, 4400, 5500, 6600, 7800, 9300, 3500};
// The length of each pause table sets the faces of its draw through pauseDrawFaces, so entries can
// be added without touching the callers.
constexpr std::array<int, 10> kDuringGamePauses {
    40000, 5000, 7800, 6400, 60000, 9300, 12000, 30000, 50000, 18000};

std::span<const int> pausesOf(PauseMoment moment)
{
    switch (moment) {
    case PauseMoment::StartWindow:
        return kStartWindowPauses;
    case PauseMoment::AwaitingGame:
        return kAwaitingGamePauses;
    case PauseMoment::DuringGame:
        return kDuringGamePauses;
    }
    return kStartWindowPauses;
}

// Callers holding a std::array must name T, because it cannot be deduced through the conversion to
// a span.
template <typename T> T entryForDraw(std::span<const T> table, int draw)
{
    if (draw < 1 || draw > static_cast<int>(table.size())) {
        throw std::out_of_range("draw " + std::to_string(draw) + " outside its table");
    }
    return table[static_cast<std::size_t>(draw - 1)];
}

} // namespace

int DecorationOrder::operator[](int step) const
{
    if (step < 1 || step > kDecorationSlots) {
        throw std::out_of_range("decoration step " + std::to_string(step) + " outside 1..24");
    }
    return m_entries[static_cast<std::size_t>(step - 1)];
}

int& DecorationOrder::operator[](int step)
{
    if (step < 1 || step > kDecorationSlots) {
        throw std::out_of_range("decoration step " + std::to_string(step) + " outside 1..24");
    }
    return m_entries[static_cast<std::size_t>(step - 1)];
}

int sizeDrawFaces(bool playMode, forms::Size screen, forms::Size playArea)
{
    if (!playMode) {
        return 8;
    }
    const int screenWidth = screen.width.pixels().value;
    const int spareDown = screen.height.pixels().value - playArea.height.pixels().value;
    const int spareAcross = screenWidth - playArea.width.pixels().value;
    // The tighter direction decides. A 1024 by 768 screen with a 900 by 680 play area spares 124
    // across and 88 down, so 88 counts and gives 4 faces.
    const int span = spareAcross < spareDown ? spareAcross : spareDown;
    // Each threshold is twice the largest size its faces allow: 120 for 60, 100 for 50, 80 for 40
    // and 60 for 30.
    if (span >= 120) {
        return 8;
    }
    if (span >= 100) {
        return 6;
    }
    if (span >= 80) {
        return 4;
    }
    if (span >= 60) {
        return 2;
    }
    return screenWidth;
}

forms::Pixels decorationSizeFor(int draw)
{
    // Each size takes two draws of an eight-faced roll; everything above 6 gives 60.
    if (draw <= 2) {
        return forms::Pixels {30};
    }
    if (draw <= 4) {
        return forms::Pixels {40};
    }
    if (draw <= 6) {
        return forms::Pixels {50};
    }
    return forms::Pixels {60};
}

std::span<const int> decorationSetFirsts(std::string_view colourSet)
{
    if (colourSet == "Blue" || colourSet == "Gold") {
        return kBlueGoldSets;
    }
    if (colourSet == "Green") {
        return kGreenSets;
    }
    if (colourSet == "Orange") {
        return kOrangeSets;
    }
    if (colourSet == "Pink") {
        return kPinkSets;
    }
    if (colourSet == "Purple") {
        return kPurpleSets;
    }
    // The names are compared exactly, so a different spelling or case also gets the full range of
    // sets.
    return kEverySet;
}

DecorationOrder decorationPictureList(
    DecorationGrouping grouping, const std::array<int, 6>& setFirsts, int sameChoice)
{
    DecorationOrder list;
    for (int group = 0; group < 6; ++group) {
        // VARIETY takes a new set for each group, while SAME repeats the chosen one in all six, so
        // each of its four pictures appears six times.
        const int first = grouping == DecorationGrouping::VARIETY
            ? setFirsts[static_cast<std::size_t>(group)]
            : entryForDraw<int>(setFirsts, sameChoice);
        for (int suit = 0; suit < 4; ++suit) {
            // Groups 0 to 5 fill entries 1 to 24 without gaps: group 2 with suit 3 writes entry
            // 12.
            list[group * 4 + suit + 1] = first + suit;
        }
    }
    return list;
}

DecorationOrder shuffledOrder(const DecorationOrder& entries, platform::Random& random)
{
    std::vector<int> remaining;
    remaining.reserve(kDecorationSlots);
    for (int position = 1; position <= kDecorationSlots; ++position) {
        remaining.push_back(entries[position]);
    }
    DecorationOrder order;
    for (int step = 1; step <= kDecorationSlots; ++step) {
        // The roll shrinks with the list, from 24 faces down to 1, so it points at an entry that
        // is still left. Picking by position keeps repeated pictures as often as they occur.
        const int pick = random.roll(static_cast<int>(remaining.size()));
        const auto taken = remaining.begin() + (pick - 1);
        order[step] = *taken;
        // The value is copied out before this, since erasing invalidates the iterator. Removal is
        // what stops an entry from being taken twice.
        remaining.erase(taken);
    }
    return order;
}

DecorationOrder counterClockOrder()
{
    DecorationOrder order;
    for (int step = 1; step <= kDecorationSlots; ++step) {
        // Step 1 maps to slot 24 and step 24 to slot 1.
        order[step] = kDecorationSlots + 1 - step;
    }
    return order;
}

RevealOrder revealOrderFor(int draw)
{
    // Each order owns two of the six faces; 4 and 6 reach CounterClock through the default.
    switch (draw) {
    case 2:
    case 5:
        return RevealOrder::Clockwise;
    case 1:
    case 3:
        return RevealOrder::Randomly;
    default:
        return RevealOrder::CounterClock;
    }
}

forms::Milliseconds stepIntervalFor(int draw)
{
    return forms::Milliseconds {entryForDraw<int>(kStepIntervals, draw)};
}

int pauseDrawFaces(PauseMoment moment)
{
    return static_cast<int>(pausesOf(moment).size());
}

forms::Milliseconds pauseFor(PauseMoment moment, int draw)
{
    // The draw must be rolled with pauseDrawFaces of the same moment; a draw beyond that table
    // throws. For DuringGame a draw of 5 gives 60000 milliseconds.
    return forms::Milliseconds {entryForDraw<int>(pausesOf(moment), draw)};
}

} // namespace corvandel::layout
