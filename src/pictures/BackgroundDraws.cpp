// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/BackgroundDraws.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace corvandel::pictures {

namespace {

using enum AreaPattern;
using windows::Form3Skin;

// Turns draws counted from 1 into the looks of the table, the card areas, the deck backdrop and
// the options panel. The caller makes the draws, and the two faces functions tell how many faces a
// card-area or deck draw has. The results chain: the table's kind selects a card-area column, and
// that kind with the pairing name found there selects the deck rule. The choices come from
// constant tables and the arguments alone, so no state is kept between calls.
constexpr std::array<TableDraw, 22> kTables {{
    {&Form3Skin::ImgMainTubes, "Tubes"},
    {&Form3Skin::ImgMainVelour, "Velour"},
    {&Form3Skin::ImgMainSuits, "4-Suits"},
    {&Form3Skin::ImgMainShell, "Shell-Fan"},
    {&Form3Skin::ImgMainThatch, "Thatch"},
    {&Form3Skin::ImgMainNeon, "Star-Neon"},
    {&Form3Skin::ImgMainCasino, "Casino"},
    {&Form3Skin::ImgMainTessel, "Tessel"},
    {&Form3Skin::ImgMainSuits, "4-Suits"},
    {&Form3Skin::ImgMainVelour, "Velour"},
    {&Form3Skin::ImgMainTubes, "Tubes"},
    {&Form3Skin::ImgMainShell, "Shell-Fan"},
    {&Form3Skin::ImgMainNeon, "Star-Neon"},
    {&Form3Skin::ImgMainCasino, "Casino"},
    {&Form3Skin::ImgMainPlaid, "Plaid"},
    {&Form3Skin::ImgMainThatch, "Thatch"},
    {&Form3Skin::ImgMainCasino, "Casino", true},
    {&Form3Skin::ImgMainSuits, "4-Suits"},
    {&Form3Skin::ImgMainCasino, "Casino", true},
    {&Form3Skin::ImgMainTessel, "Tessel"},
    {&Form3Skin::ImgMainSuits, "4-Suits"},
    {&Form3Skin::ImgMainPlaid, "Plaid"},
}};

// One column of the card-area table: the table kinds it serves and its rows, each for two draws.
struct CardAreaColumn
{
    // Columns for one kind leave the other two entries empty; names() refuses an empty word, so
    // they match nothing.
    std::array<std::string_view, 3> tableKinds;
    // Only the first column fills all seven rows. Elsewhere the last stays empty, and a draw of at
    // most 12 reaches no further than index 5.
    std::array<CardAreaDraw, 7> rows;
};

// No column offers the table's own pattern. Pairing names are not unique: Back4 is Velour on a
// Tessel table but Tessel on a Velour one, so a pairing has a meaning only together with its table
// kind.
constexpr std::array<CardAreaColumn, 7> kCardAreas {{
    {{"Shell-Fan", "Star-Neon", "Casino"},
        {{{"Any1", Velour},
            {"Any2", FourSuits},
            {"Any3", Tubes},
            {"Any4", Tessel},
            {"Any6", Marble},
            {"Any7", Plaid},
            {"Any5", NewThatch}}}},
    {{"4-Suits"},
        {{{"Suits3", Tubes},
            {"Suits5", NewThatch},
            {"Suits4", Tessel},
            {"Suits6", Marble},
            {"Suits7", Plaid},
            {"Suits1", Velour}}}},
    {{"Plaid"},
        {{{"Plaid3", Tubes},
            {"Plaid5", NewThatch},
            {"Plaid4", Tessel},
            {"Plaid6", Marble},
            {"Plaid7", FourSuits},
            {"Plaid1", Velour}}}},
    {{"Thatch"},
        {{{"Thatch3", Tubes},
            {"Thatch2", FourSuits},
            {"Thatch4", Tessel},
            {"Thatch6", Marble},
            {"Thatch7", Plaid},
            {"Thatch1", Velour}}}},
    {{"Tessel"},
        {{{"Back3", Tubes},
            {"Back2", FourSuits},
            {"Back4", Velour},
            {"Back6", Marble},
            {"Back7", Plaid},
            {"Back5", NewThatch}}}},
    {{"Velour"},
        {{{"Back3", Tubes},
            {"Back2", FourSuits},
            {"Back4", Tessel},
            {"Back6", Marble},
            {"Back7", Plaid},
            {"Back5", NewThatch}}}},
    {{"Tubes"},
        {{{"Tubes1", Velour},
            {"Tubes2", FourSuits},
            {"Tubes4", Tessel},
            {"Tubes6", Marble},
            {"Tubes3", Plaid},
            {"Tubes5", NewThatch}}}},
}};

// The deck backdrop of a group of pairings: by a draw of `faces`, the pattern of each draw.
struct DeckRule
{
    std::array<std::string_view, 3> tableKinds;
    std::array<std::string_view, 9> pairings;
    // The number of entries of byDraw that are filled; the rest hold the enum's zero value and
    // must not be drawn.
    int faces;
    // Repeats keep the odds even: six faces with each of three patterns twice give each of them
    // one third.
    std::array<AreaPattern, 6> byDraw;
};

// Rows with no pairings serve every pairing of their table kinds not named before.
constexpr std::array<DeckRule, 17> kDeckBackdrops {{
    {{"Shell-Fan", "Star-Neon", "Casino"}, {"Any1"}, 2, {Tubes, Tessel}},
    {{"Shell-Fan", "Star-Neon", "Casino"}, {"Any3"}, 2, {Velour, Tessel}},
    {{"Shell-Fan", "Star-Neon", "Casino"}, {"Any4"}, 2, {Velour, Tubes}},
    {{"Shell-Fan", "Star-Neon", "Casino"}, {}, 6, {Velour, Velour, Tessel, Tessel, Tubes, Tubes}},
    {{"4-Suits", "Plaid", "Thatch"}, {"Suits1", "Plaid1", "Thatch1"}, 2, {Tessel, Tubes}},
    {{"4-Suits", "Plaid", "Thatch"}, {"Suits3", "Plaid3", "Thatch3"}, 2, {Velour, Tessel}},
    {{"4-Suits", "Plaid", "Thatch"}, {"Suits4", "Plaid4", "Thatch4"}, 2, {Tubes, Velour}},
    {{"4-Suits", "Plaid", "Thatch"}, {}, 3, {Velour, Tessel, Tubes}},
    {{"Tessel"}, {"Back3"}, 1, {Velour}},
    {{"Tessel"}, {"Back4"}, 1, {Tubes}},
    {{"Tessel"}, {}, 4, {Velour, Velour, Tubes, Tubes}},
    {{"Velour"}, {"Back3"}, 1, {Tessel}},
    {{"Velour"}, {"Back4"}, 1, {Tubes}},
    {{"Velour"}, {}, 4, {Tessel, Tessel, Tubes, Tubes}},
    {{"Tubes"}, {"Tubes1"}, 1, {Tessel}},
    {{"Tubes"}, {"Tubes4"}, 1, {Velour}},
    {{"Tubes"}, {}, 4, {Tessel, Tessel, Velour, Velour}},
}};

template <std::size_t N>
bool names(const std::array<std::string_view, N>& list, std::string_view word)
{
    return !word.empty() && std::ranges::find(list, word) != list.end();
}

// The first match wins, so rows that name pairings must stand before the open row of the same
// table kinds. On a Velour table Back3 gets Tessel alone, while Back6 falls through to the open
// row. An unlisted pairing ends there too; only an unlisted table kind throws. The rows keep the
// deck's pattern different from both the table's and the card area's, which a new row must do as
// well.
const DeckRule& deckRule(std::string_view TableBackgroundKind, std::string_view CardAreaPairing)
{
    for (const DeckRule& rule : kDeckBackdrops) {
        if (names(rule.tableKinds, TableBackgroundKind)
            && (rule.pairings[0].empty() || names(rule.pairings, CardAreaPairing))) {
            return rule;
        }
    }
    throw std::out_of_range("no deck backdrop for that table");
}

} // namespace

TableDraw tableOfDraw(int draw)
{
    // The odds follow the number of rows: 4-Suits and Casino have four of the 22, each other kind
    // two. A draw of 0 becomes a huge index, so at() throws for it just as for 23.
    return kTables.at(static_cast<std::size_t>(draw - 1));
}

// Each row serves two draws, so seven rows make 14 faces and six make 12. An unknown table also
// gets 12 here and is refused only in cardAreaOf.
int cardAreaFaces(std::string_view TableBackgroundKind)
{
    return names(kCardAreas[0].tableKinds, TableBackgroundKind) ? 14 : 12;
}

CardAreaDraw cardAreaOf(std::string_view TableBackgroundKind, int draw)
{
    const auto column = std::ranges::find_if(kCardAreas, [&](const CardAreaColumn& candidate) {
        return names(candidate.tableKinds, TableBackgroundKind);
    });
    // The range matters as much as the column: a draw of 13 on a column of six rows would return
    // its empty seventh row.
    if (column == kCardAreas.end() || draw < 1 || draw > cardAreaFaces(TableBackgroundKind)) {
        throw std::out_of_range("no card area for that table and draw");
    }
    // Draws 1 and 2 give row 0, 11 and 12 give row 5, 13 and 14 give row 6.
    return column->rows[static_cast<std::size_t>((draw - 1) / 2)];
}

int deckBackdropFaces(std::string_view TableBackgroundKind, std::string_view CardAreaPairing)
{
    return deckRule(TableBackgroundKind, CardAreaPairing).faces;
}

AreaPattern deckBackdropOf(
    std::string_view TableBackgroundKind, std::string_view CardAreaPairing, int draw)
{
    const DeckRule& rule = deckRule(TableBackgroundKind, CardAreaPairing);
    // The array has six elements whatever the faces, so without this test a draw of 3 under a rule
    // of two faces would return an unfilled entry as if it were a chosen pattern.
    if (draw < 1 || draw > rule.faces) {
        throw std::out_of_range("a deck backdrop draw beyond its faces");
    }
    return rule.byDraw[static_cast<std::size_t>(draw - 1)];
}

// These words are spelled as in the backdrop's list of kinds, which is compared as text; a changed
// spelling would no longer match there.
std::string_view cardAreaKindWord(AreaPattern pattern)
{
    switch (pattern) {
    case Velour:
        return "Velour";
    case FourSuits:
        return "4-Suits";
    case Tubes:
        return "Tubes";
    case Tessel:
        return "Tessel";
    case Marble:
        return "Marble";
    case Plaid:
        return "Plaid";
    case NewThatch:
        return "NewThatch";
    }
    return {};
}

// The tube direction matters for Tubes alone. A value outside the enum gives a null member
// pointer, which must not be applied to a skin.
SkinPicture cardAreaPicture(AreaPattern pattern, bool horizontalTubes)
{
    switch (pattern) {
    case Velour:
        return &Form3Skin::ImgPlyrzVelour;
    case FourSuits:
        return &Form3Skin::ImgPlyrz4Suits;
    case Tubes:
        return horizontalTubes ? &Form3Skin::ImgPlyrzTubesH : &Form3Skin::ImgPlyrzTubesV;
    case Tessel:
        return &Form3Skin::ImgPlyrzTessel;
    case Marble:
        return &Form3Skin::ImgPlyrzMarble;
    case Plaid:
        return &Form3Skin::ImgPlyrzPlaid;
    case NewThatch:
        return &Form3Skin::ImgPlyrzThatch;
    }
    return nullptr;
}

// Draws 3 and 4 give Style-2 and everything from 5 up gives Style-3; no draw is refused.
std::string_view optionsPanelStyleOf(int draw)
{
    if (draw <= 2) {
        return "Style-1";
    }
    return draw <= 4 ? "Style-2" : "Style-3";
}

OptionsPanelPictures optionsPanelPictures(
    std::string_view OptionsPanelStyle, int CardBackIndex, ColourSet CurrentColourSet)
{
    const bool styleOne = OptionsPanelStyle == "Style-1";
    // The style's last character becomes part of the picture name, so Style-2 gives names starting
    // FBG2SM and FBG2BIG. An empty style has no last character to read and takes 3, with the
    // skin's colour code.
    const char digit = OptionsPanelStyle.empty() ? '3' : OptionsPanelStyle.back();
    // Card back 0, the player's own, takes yellow like 8.
    const std::string code = styleOne
        ? std::string(CardBackColourCode(CardBackIndex == 0 ? 8 : CardBackIndex, false))
        : std::string(SkinColourCode(CurrentColourSet));
    const std::string style = std::string("FBG") + digit;
    return OptionsPanelPictures {style + "SM" + code, style + "BIG" + code};
}

// Odd draws give true, so a die with an even number of faces makes both answers equally likely.
bool tableFrameTakesTextColour(int draw)
{
    return draw % 2 == 1;
}

} // namespace corvandel::pictures
