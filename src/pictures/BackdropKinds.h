// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The patterns the desktop backdrop may show, each with its tile; never the kind that the table,
// the card areas or the deck show (a deck on the backdrop's own pattern would look like a hole
// through the table), and never the plaid.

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

// The kinds on show around the play area, which the backdrop leaves out.
struct KindsOnShow
{
    std::string_view TableBackgroundKind;
    std::string_view CardAreaKind;
    // "Velour", "Tessel" or "Tubes"; empty before the first backgrounds draw.
    std::string_view deckBackdropKind;
};

// The kinds left when those on show are taken out, in the table's order.
[[nodiscard]] std::vector<std::string_view> allowedBackdropKinds(const KindsOnShow& onShow);
// One of the allowed kinds at even odds, drawn among them directly; the tubes' tile is horizontal
// or vertical by a further draw 1..4 (1 or 2 horizontal).
[[nodiscard]] BackdropChoice drawBackdropKind(const KindsOnShow& onShow, platform::Random& random);

} // namespace corvandel::pictures
