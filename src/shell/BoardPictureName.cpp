// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BoardPictureName.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvandel::shell {

namespace {

// Puts a picture's name together from left to right, returning as soon as the name for that style
// is complete. The table gives the colour endings for styles 1 and 3.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kBoardColourCodes {{
    {"Blue", "BLUE"},
    {"Green", "GRN"},
    {"Gold", "GOLD"},
    {"Orange", "ORNG"},
    {"Pink", "PINK"},
    {"Purple", "PPL"},
    {"White", "WHT"},
}};

} // namespace

std::string BoardPictureName(
    int BoardStyle, bool SpeedGame, std::string_view CurrentColourSet, int CardBackIndex)
{
    if (BoardStyle < 1 || BoardStyle > 12) {
        return {};
    }
    std::string name = "BOARDSPIX" + std::to_string(BoardStyle);
    // Tested from the highest styles down: 9 to 12 would also pass the next test and wrongly gain
    // a card back number.
    if (BoardStyle >= 9) {
        return name;
    }
    if (BoardStyle >= 7) {
        return name + std::to_string(CardBackIndex);
    }
    name += SpeedGame ? "-61" : "-121";
    if (BoardStyle == 1 || BoardStyle == 3) {
        const auto code = std::ranges::find(kBoardColourCodes,
            CurrentColourSet,
            &std::pair<std::string_view, std::string_view>::first);
        // A colour set outside the table adds nothing: style 3 in a speed game is then
        // "BOARDSPIX3-61".
        if (code != kBoardColourCodes.end()) {
            name += '-';
            name += code->second;
        }
    }
    return name;
}

} // namespace corvandel::shell
