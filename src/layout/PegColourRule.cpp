// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/PegColourRule.h"

#include <array>
#include <utility>

namespace corvandel::layout {

namespace {

// Keeps the eight peg colours and, for each player colour, the die and the replacements that
// choose the computer's colour. The caller rolls a die of pegColourRuleFaces faces and passes the
// roll to PegColourRule with the same player colour. Both tables are indexed by the colour number
// less 1.
constexpr std::array<forms::Colour, kPegColourCount> kColours {
    forms::rgb(2, 83, 251),
    forms::rgb(40, 187, 5),
    forms::rgb(241, 113, 7),
    forms::rgb(212, 15, 174),
    forms::rgb(130, 6, 230),
    forms::rgb(193, 6, 10),
    forms::rgb(105, 207, 205),
    forms::rgb(255, 227, 49),
};

struct RuleRow
{
    int faces;
    // Draws replaced by another colour: {draw, colour}; 0 marks an unused entry.
    std::array<std::pair<int, int>, 2> replacements;
};

// For player colour 1, a draw of 1 becomes 7 and a draw of 5 becomes 8, so six faces yield 7, 2,
// 3, 4, 8 and 6.
constexpr std::array<RuleRow, kPegColourCount> kRules {{
    {6, {{{1, 7}, {5, 8}}}},
    {7, {{{2, 8}, {0, 0}}}},
    {6, {{{3, 7}, {6, 8}}}},
    {6, {{{4, 7}, {6, 8}}}},
    {6, {{{1, 7}, {5, 8}}}},
    {5, {{{3, 7}, {4, 8}}}},
    {7, {{{7, 8}, {0, 0}}}},
    {7, {{{0, 0}, {0, 0}}}},
}};

bool isPegColour(int colour)
{
    return colour >= 1 && colour <= kPegColourCount;
}

} // namespace

forms::Colour PegColourTable(int pegColour)
{
    return isPegColour(pegColour) ? kColours[static_cast<std::size_t>(pegColour - 1)]
                                  : forms::colours::kBlack;
}

int pegColourRuleFaces(int playerColour)
{
    return isPegColour(playerColour) ? kRules[static_cast<std::size_t>(playerColour - 1)].faces
                                     : kPegColourCount;
}

int PegColourRule(int playerColour, int draw)
{
    int computer = draw;
    if (isPegColour(playerColour)) {
        for (const auto& [from, to] :
            kRules[static_cast<std::size_t>(playerColour - 1)].replacements) {
            if (from != 0 && draw == from) {
                computer = to;
            }
        }
    }
    // With a player colour of 1..8, draws within its faces get past both tests unchanged. A draw
    // of 9 for player colour 3 becomes 3 and then 4; player colour 8 wraps to 1.
    if (!isPegColour(computer)) {
        computer = playerColour;
    }
    if (computer == playerColour) {
        computer = computer % kPegColourCount + 1;
    }
    return computer;
}

} // namespace corvandel::layout
