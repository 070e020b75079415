// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/HighlightShades.h"

#include "platform/Random.h"

#include <array>

namespace corvandel::pictures {

namespace {

using forms::rgb;

// Keeps one fixed list of shades for each colour set and draws from it at random.
// `drawHighlightShade` gets the list from `ShadeList` and picks one entry, so the chance of a
// shade follows from how often it is listed.
constexpr std::array kBlue {rgb(0, 0, 192),
    rgb(30, 78, 157),
    rgb(62, 126, 252),
    rgb(72, 141, 183),
    rgb(2, 83, 251),
    rgb(69, 130, 210),
    rgb(32, 83, 217),
    rgb(0, 0, 255),
    rgb(0, 0, 128),
    rgb(0, 128, 255)};
// `rgb(0, 128, 0)` stands here twice, so it comes up in 2 of 8 draws; dropping one as a duplicate
// would change the odds.
constexpr std::array kGreen {rgb(23, 210, 51),
    rgb(0, 128, 0),
    rgb(79, 135, 72),
    rgb(28, 181, 58),
    rgb(73, 160, 10),
    rgb(40, 187, 5),
    rgb(0, 192, 0),
    rgb(0, 128, 0)};
constexpr std::array kGold {rgb(173, 146, 14),
    rgb(201, 166, 27),
    rgb(181, 155, 58),
    rgb(162, 142, 9),
    rgb(178, 150, 67),
    rgb(147, 127, 56)};
constexpr std::array kOrange {rgb(192, 64, 0),
    rgb(241, 113, 7),
    rgb(191, 83, 17),
    rgb(187, 89, 60),
    rgb(158, 70, 50),
    rgb(211, 131, 58),
    rgb(192, 0, 0),
    rgb(255, 0, 0)};
constexpr std::array kPink {rgb(239, 39, 199),
    rgb(255, 0, 255),
    rgb(216, 39, 119),
    rgb(218, 61, 143),
    rgb(204, 38, 154),
    rgb(212, 15, 174),
    rgb(228, 112, 200),
    rgb(247, 149, 190)};
// `rgb(119, 79, 238)` is listed twice and so has 2 chances in 9.
constexpr std::array kPurple {rgb(174, 81, 251),
    rgb(150, 64, 236),
    rgb(130, 6, 230),
    rgb(95, 38, 210),
    rgb(162, 54, 250),
    rgb(119, 79, 238),
    rgb(119, 79, 238),
    rgb(115, 86, 231),
    rgb(119, 52, 220)};
// The set named White paints in black and greys, none lighter than 128.
constexpr std::array kWhite {rgb(0, 0, 0),
    rgb(64, 64, 64),
    rgb(30, 30, 30),
    rgb(90, 90, 90),
    rgb(128, 128, 128),
    rgb(54, 54, 54)};

} // namespace

// The spans point at constants that last as long as the program, so callers may keep them.
std::span<const forms::Colour> ShadeList(ColourSet set)
{
    switch (set) {
    case ColourSet::Blue:
        return kBlue;
    case ColourSet::Gold:
        return kGold;
    case ColourSet::Green:
        return kGreen;
    case ColourSet::Orange:
        return kOrange;
    case ColourSet::Pink:
        return kPink;
    case ColourSet::Purple:
        return kPurple;
    case ColourSet::White:
        return kWhite;
    }
    return {};
}

std::optional<forms::Colour> drawHighlightShade(
    std::optional<ColourSet> CurrentColourSet, platform::Random& random)
{
    if (!CurrentColourSet) {
        return std::nullopt;
    }
    const std::span<const forms::Colour> shades = ShadeList(*CurrentColourSet);
    // The roll is taken as counting from 1: for the six gold shades, rolls 1 to 6 become indexes 0
    // to 5.
    const int entry = random.roll(static_cast<int>(shades.size()));
    return shades[static_cast<std::size_t>(entry - 1)];
}

} // namespace corvandel::pictures
