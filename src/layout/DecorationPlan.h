// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of one decoration cycle, as values: the decoration size by the spare span around the
// play area, the picture sets each colour set allows, the 24 pictures of a cycle, its reveal
// order, its step interval and the pause after its last reveal.

#include "forms/Clock.h"
#include "forms/Units.h"
#include "layout/DecorationArrangements.h"

#include <array>
#include <span>
#include <string_view>

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::layout {

// Decoration pictures are numbered 1..52 in 13 sets of four: a club, a diamond, a heart and a
// spade, set n being pictures 4n-3..4n.
inline constexpr int kDecorationPictures = 52;

// An order of the cycle's 24 steps: at step k (1..24), a picture number or a slot number.
class DecorationOrder
{
public:
    // Throws std::out_of_range outside 1..24.
    [[nodiscard]] int operator[](int step) const;
    int& operator[](int step);
    bool operator==(const DecorationOrder&) const = default;

private:
    std::array<int, kDecorationSlots> m_entries {};
};

// `RevealOrder`: "Clockwise" (slot = step), "Randomly", "CounterClock".
enum class RevealOrder
{
    Clockwise,
    Randomly,
    CounterClock,
};

// `DecorationGrouping`: six sets of one colour each, or one set six times over.
enum class DecorationGrouping
{
    VARIETY,
    SAME,
};

// The faces of the size draw: 8 outside play mode; in play mode by the narrower spare span
// (screen less play area) 8, 6, 4 or 2 from 120, 100, 80 and 60 pixels, else the screen's width,
// so that a narrow span nearly always gives the largest size.
[[nodiscard]] int sizeDrawFaces(bool playMode, forms::Size screen, forms::Size playArea);
// The size a draw of 1..faces gives: 30, 40, 50 or 60 pixels.
[[nodiscard]] forms::Pixels decorationSizeFor(int draw);

// The first pictures of the sets a colour set allows. A colour set the table does not know (no
// skin applied yet) allows every set, as White does.
[[nodiscard]] std::span<const int> decorationSetFirsts(std::string_view colourSet);

// The 24 pictures of a cycle before they are shuffled: each of the six drawn sets whole
// ("VARIETY"), or set `sameChoice` (1..6) of them six times over ("SAME").
[[nodiscard]] DecorationOrder decorationPictureList(
    DecorationGrouping grouping, const std::array<int, 6>& setFirsts, int sameChoice);

// A random order of the entries, every order equally likely; each step draws among the entries
// not yet taken.
[[nodiscard]] DecorationOrder shuffledOrder(
    const DecorationOrder& entries, platform::Random& random);
// The slots 24, 23, ..., 1.
[[nodiscard]] DecorationOrder counterClockOrder();

// A draw of 1..6: 2 or 5 "Clockwise", 1 or 3 "Randomly", 4 or 6 "CounterClock".
[[nodiscard]] RevealOrder revealOrderFor(int draw);
// A draw of 1..8: 200, 320, 240, 350, 280, 160, 120 or 80 ms between reveals.
[[nodiscard]] forms::Milliseconds stepIntervalFor(int draw);

// Where the game stands when a cycle's last decoration shows: it picks the pause's table.
enum class PauseMoment
{
    StartWindow,
    AwaitingGame,
    DuringGame,
};

[[nodiscard]] int pauseDrawFaces(PauseMoment moment);
[[nodiscard]] forms::Milliseconds pauseFor(PauseMoment moment, int draw);

} // namespace corvandel::layout
