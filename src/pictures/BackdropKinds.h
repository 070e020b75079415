// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The patterns the desktop backdrop may show, each with its tile; never the kind that the table
// or the card areas show, and never the plaid.

#include "forms/Image.h"
#include "windows/Form3Backdrop.h"

#include <string_view>
#include <vector>

namespace corvandel::platform {
class Random;
} // namespace corvandel::platform

namespace corvandel::pictures {

// A pattern tile of the backdrop window.
using PatternTile = forms::Image windows::Form3Backdrop::*;

struct BackdropChoice
{
    // `BackdropKind`: "Velour", "Thatch", "Tessel", "NewThatch", "Marble", "Shell-Fan",
    // "Star-Neon", "Casino", "4-Suits" or "Tubes".
    std::string_view kind;
    PatternTile tile = nullptr;
    bool operator==(const BackdropChoice&) const = default;
};

// The kinds left when the table's and the card areas' are taken out, in the table's order.
[[nodiscard]] std::vector<std::string_view> allowedBackdropKinds(
    std::string_view TableBackgroundKind, std::string_view CardAreaKind);
// One of the allowed kinds at even odds, drawn among them directly; the tubes' tile is horizontal
// or vertical by a further draw 1..4 (1 or 2 horizontal).
[[nodiscard]] BackdropChoice drawBackdropKind(
    std::string_view TableBackgroundKind, std::string_view CardAreaKind, platform::Random& random);

} // namespace corvandel::pictures
