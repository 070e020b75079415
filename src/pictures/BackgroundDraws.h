// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The draws of the random backgrounds: the table's pattern, the card areas' pattern paired with
// it, the deck's backdrop that differs from both, the options-panel style with its two pictures,
// and the colour of the table's frame.

#include "pictures/ColourSet.h"
#include "pictures/ColourSetTables.h"

#include <string>
#include <string_view>

namespace corvandel::pictures {

// A card area's or the deck's pattern; Tubes is horizontal or vertical by a further draw.
enum class AreaPattern
{
    Velour,
    FourSuits,
    Tubes,
    Tessel,
    Marble,
    Plaid,
    NewThatch,
};

struct TableDraw
{
    SkinPicture picture = nullptr;
    // `TableBackgroundKind`: "Tubes", "Velour", "4-Suits", ...
    std::string_view kind;
    // Draws 17 and 19: a casino table whose card areas are forced to 4-suits.
    bool casinoFourSuits = false;
};

struct CardAreaDraw
{
    // `CardAreaPairing`: "Any1", "Suits3", "Back5", ...
    std::string_view pairing;
    AreaPattern pattern = AreaPattern::Velour;
};

// The table of a draw 1..22.
[[nodiscard]] TableDraw tableOfDraw(int draw);
// The faces of the card-area draw for a table kind: 14 under a shell-fan, star-neon or casino
// table, else 12.
[[nodiscard]] int cardAreaFaces(std::string_view TableBackgroundKind);
// The card areas of a draw 1..faces under a table kind.
[[nodiscard]] CardAreaDraw cardAreaOf(std::string_view TableBackgroundKind, int draw);
// The faces of the deck-backdrop draw for a pairing, 1 when the backdrop is fixed (no draw).
[[nodiscard]] int deckBackdropFaces(
    std::string_view TableBackgroundKind, std::string_view CardAreaPairing);
// The deck backdrop of a draw 1..faces: always velour, tessel or tubes.
[[nodiscard]] AreaPattern deckBackdropOf(
    std::string_view TableBackgroundKind, std::string_view CardAreaPairing, int draw);

// `CardAreaKind` of a pattern: "Velour", "4-Suits", "Tubes", "Tessel", "Marble", "Plaid",
// "NewThatch".
[[nodiscard]] std::string_view cardAreaKindWord(AreaPattern pattern);
// The backdrop window's store of a pattern's card-area background; tubes by orientation.
[[nodiscard]] SkinPicture cardAreaPicture(AreaPattern pattern, bool horizontalTubes);

// `OptionsPanelStyle` of a draw 1..6: "Style-1", "Style-2" or "Style-3".
[[nodiscard]] std::string_view optionsPanelStyleOf(int draw);
struct OptionsPanelPictures
{
    std::string highlights; // "FBG" + digit + "SM" + code
    std::string options; // "FBG" + digit + "BIG" + code
    bool operator==(const OptionsPanelPictures&) const = default;
};
[[nodiscard]] OptionsPanelPictures optionsPanelPictures(
    std::string_view OptionsPanelStyle, int CardBackIndex, ColourSet CurrentColourSet);

// The table frame takes the text colour for a draw 1..5 of 1, 3 or 5, the panel colour else.
[[nodiscard]] bool tableFrameTakesTextColour(int draw);

} // namespace corvandel::pictures
