// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ColourSet.h"

#include <algorithm>

namespace corvandel::pictures {

namespace {

// Translates between colour sets, their words and the codes used in resource names, all from two
// constant tables. A set finds its row by its enum value, a word finds it by an exact search, and
// a card back number indexes its own list of codes.
struct ColourSetNames
{
    ColourSet set;
    std::string_view word;
    std::string_view code;
    std::string_view boardCode;
};

// The rows follow the order of the ColourSet enumerators; namesOf indexes without comparing set,
// so a row out of place would return another set's names.
constexpr std::array<ColourSetNames, 7> kNames {{
    {ColourSet::Blue, "Blue", "BLU", "BLUE"},
    {ColourSet::Gold, "Gold", "GOLD", "GOLD"},
    {ColourSet::Green, "Green", "GRN", "GRN"},
    {ColourSet::Orange, "Orange", "ORNG", "ORNG"},
    {ColourSet::Pink, "Pink", "PINK", "PINK"},
    {ColourSet::Purple, "Purple", "PPL", "PPL"},
    {ColourSet::White, "White", "WHT", "WHT"},
}};

constexpr std::array<std::string_view, 9> kCardBackCodes {
    "WHT", "BLU", "GRN", "ORNG", "PINK", "PPL", "RED", "SKY", "YLW"};

const ColourSetNames& namesOf(ColourSet set)
{
    return kNames[static_cast<std::size_t>(set)];
}

} // namespace

std::string_view colourSetWord(ColourSet set)
{
    return namesOf(set).word;
}

std::optional<ColourSet> colourSetFromWord(std::string_view word)
{
    const auto found = std::ranges::find(kNames, word, &ColourSetNames::word);
    if (found == kNames.end()) {
        return std::nullopt;
    }
    return found->set;
}

std::string_view colourSetWord(std::optional<ColourSet> set)
{
    return set ? colourSetWord(*set) : std::string_view {};
}

std::string_view SkinColourCode(ColourSet set)
{
    return namesOf(set).code;
}

std::string_view boardColourCode(ColourSet set)
{
    return namesOf(set).boardCode;
}

std::string_view CardBackColourCode(int CardBackIndex, bool boardFamily)
{
    if (CardBackIndex < 0 || CardBackIndex > 8) {
        return {};
    }
    // Back 1 is the sole code that differs between the families; the other eight are shared.
    if (CardBackIndex == 1 && boardFamily) {
        return "BLUE";
    }
    return kCardBackCodes[static_cast<std::size_t>(CardBackIndex)];
}

} // namespace corvandel::pictures
