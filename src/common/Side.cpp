// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Side.h"

#include <array>
#include <utility>

namespace corvandel::common {
namespace {

// Translates between sides and their words through one table, so both directions agree. Words
// match exactly, case included; an unlisted word yields nullopt, which is not the same as
// Side::None.
constexpr std::array<std::pair<Side, std::string_view>, 3> kSideWords {{
    {Side::None, ""},
    {Side::Player, "Player"},
    {Side::Computer, "Computer"},
}};

} // namespace

std::string_view sideWord(Side side)
{
    for (const auto& [candidate, word] : kSideWords) {
        if (candidate == side) {
            return word;
        }
    }
    return "";
}

std::optional<Side> sideFromWord(std::string_view word)
{
    for (const auto& [side, candidate] : kSideWords) {
        if (candidate == word) {
            return side;
        }
    }
    return std::nullopt;
}

} // namespace corvandel::common
