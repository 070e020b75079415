// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/PulseColours.h"

#include "forms/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace corvandel::layout {

namespace {

using enum PulseColour;

// Answers questions about the pulse colours from constant tables and keeps no state, so equal
// arguments give equal answers. StatusPulse rolls the draw and asks for a colour by colour set
// first, then by card area where the kind has rows; a second answer replaces the first, and an
// empty one leaves it standing. The chosen colour then goes through the shade functions, which
// turn it and a fade level into the colour shown on the label.
struct ColourWord
{
    PulseColour colour;
    std::string_view word;
};

// Needs a row for each PulseColour: pulseColourWord dereferences its search result without testing
// for the end.
constexpr std::array<ColourWord, 6> kWords {{
    {None, ""},
    {Blue, "BLUE"},
    {Red, "RED"},
    {Green, "GREEN"},
    {Yellow, "YELLOW"},
    {Black, "BLACK"},
}};

struct ColourSetRow
{
    std::string_view colourSet;
    std::array<PulseColour, 4> byDraw;
};

// Draw n reads entry n - 1, so draw 2 for "Gold" gives Blue. Black stands last in each row, which
// makes it the answer to draw 4 whatever the set.
constexpr std::array<ColourSetRow, 7> kByColourSet {{
    {"Orange", {Yellow, Blue, Green, Black}},
    {"Pink", {Yellow, Blue, Green, Black}},
    {"Purple", {Yellow, Red, Green, Black}},
    {"Blue", {Yellow, Red, Green, Black}},
    {"Green", {Red, Blue, Yellow, Black}},
    {"Gold", {Red, Blue, Green, Black}},
    {"White", {Red, Blue, Green, Black}},
}};

// Two rows give the first draw a colour that depends on the colour set as well.
enum class FirstDraw
{
    AsListed,
    // Rows with this value or the next hold None as their first entry; it only fills the place and
    // must not be returned as a choice.
    ByColourSetForWhiteVelour,
    GreenForOrangeElseRed,
};

struct CardAreaRow
{
    std::string_view kind;
    // Places left out of a row are empty views, which findRow must not take for a match.
    std::array<std::string_view, 4> names;
    std::array<PulseColour, 3> byDraw;
    FirstDraw firstDraw = FirstDraw::AsListed;
};

// Keep the written size equal to the number of rows: a larger size adds blank rows at the end
// without an error. "4-Suits" and "Plaid" use the same names, so a row is identified by kind and
// name together; if a pair occurred twice, the first row would win.
constexpr std::array<CardAreaRow, 41> kByCardArea {{
    {"Velour", {"BCKBLU1", "BCKBLU2", "BCKBLU3"}, {Yellow, Red, Black}},
    {"Velour", {"BCKBLU4"}, {Red, Blue, Black}},
    {"Velour", {"BCKGLD2", "BCKGLD3"}, {Yellow, Blue, Black}},
    {"Velour", {"BCKGLD4"}, {Red, Blue, Black}},
    {"Velour", {"BCKGRN1", "BCKGRN2", "BCKGRN3", "BCKGRN4"}, {Yellow, Red, Black}},
    {"Velour", {"BCKORNG1", "BCKORNG2"}, {Blue, Green, Black}},
    {"Velour", {"BCKPINK1"}, {Red, Blue, Black}},
    {"Velour", {"BCKPPL1", "BCKPPL2"}, {Yellow, Blue, Black}},
    {"Velour", {"BCKPPL4"}, {Blue, Red, Black}},
    {"Velour", {"BCKRED1", "BCKRED2", "BCKRED3"}, {Yellow, Blue, Black}},
    {"Velour", {"BCKSLVR1", "BCKSLVR2", "BCKSLVR5"}, {Red, Blue, Black}},
    {"Velour", {"BCKSLVR3"}, {Red, Blue, Yellow}},
    {"Velour",
        {"BCKWHT1", "BCKWHT2", "BCKWHT3"},
        {None, Red, Black},
        FirstDraw::ByColourSetForWhiteVelour},
    {"4-Suits", {"Blue", "Pink", "Purple", "White"}, {Red, Blue, Black}},
    {"4-Suits", {"Gold", "Green", "Orange"}, {Red, Green, Black}},
    {"Plaid", {"Blue", "Pink", "Purple", "White"}, {Red, Blue, Black}},
    {"Plaid", {"Gold", "Green", "Orange"}, {Red, Green, Black}},
    {"Tubes", {"TUBEBLU1"}, {Red, Blue, Black}},
    {"Tubes", {"TUBEBLU2"}, {Yellow, Red, Black}},
    {"Tubes", {"TUBEGLD1", "TUBEGLD2"}, {Red, Blue, Black}},
    {"Tubes", {"TUBEGRN1", "TUBEGRN2"}, {Red, Green, Black}},
    {"Tubes", {"TUBEORNG1", "TUBEORNG2", "TUBEORNG3"}, {Red, Black, Black}},
    {"Tubes", {"TUBEPINK", "TUBEPPL2"}, {Red, Blue, Black}},
    {"Tubes", {"TUBEPPL1"}, {Green, Blue, Black}},
    {"Tubes", {"TUBESLVR", "TUBEWHT2"}, {None, Blue, Black}, FirstDraw::GreenForOrangeElseRed},
    {"Tubes", {"TUBEWHT1"}, {Blue, Black, Red}},
    {"NewThatch", {"THNEWBLU"}, {Yellow, Red, Black}},
    {"NewThatch", {"THNEWGOLD"}, {Blue, Green, Black}},
    {"NewThatch", {"THNEWGRN", "THNEWPPL"}, {Red, Yellow, Black}},
    {"NewThatch", {"THNEWORNG"}, {Yellow, Green, Black}},
    {"NewThatch", {"THNEWPINK"}, {Yellow, Blue, Black}},
    {"NewThatch", {"THNEWWHT"}, {Blue, Red, Black}},
    {"Tessel", {"TESSELBLU"}, {Yellow, Red, Black}},
    {"Tessel", {"TESSELGOLD"}, {Blue, Green, Black}},
    {"Tessel", {"TESSELGRN", "TESSELPPL"}, {Red, Yellow, Black}},
    {"Tessel", {"TESSELORNG"}, {Yellow, Green, Black}},
    {"Tessel", {"TESSELPINK"}, {Yellow, Blue, Black}},
    {"Tessel", {"TESSELWHT"}, {Blue, Red, Black}},
    {"Marble", {"MARBLEBLU", "MARBLEGOLD", "MARBLEPINK", "MARBLEWHT"}, {Blue, Red, Black}},
    {"Marble", {"MARBLEGRN", "MARBLEORNG"}, {Red, Green, Black}},
    {"Marble", {"MARBLEPPL"}, {Red, Yellow, Black}},
}};

// An unlisted colour set gives nothing, so the caller's earlier choice stays.
std::optional<PulseColour> whiteVelourFirst(std::string_view colourSet)
{
    for (const std::string_view set : {"Blue", "White", "Gold", "Pink"}) {
        if (colourSet == set) {
            return Blue;
        }
    }
    if (colourSet == "Orange") {
        return Black;
    }
    if (colourSet == "Purple" || colourSet == "Green") {
        return Green;
    }
    return std::nullopt;
}

// The pointer leads into the constant table, so it stays valid and nobody owns it; null means no
// row fits.
const CardAreaRow* findRow(std::string_view kind, std::string_view patternName)
{
    const auto matches = [&](const CardAreaRow& row) {
        // Without the test for an empty name, "Velour" with no pattern would match the unused
        // fourth place of its first row and get that row's colours.
        return row.kind == kind && !patternName.empty()
            && std::ranges::find(row.names, patternName) != row.names.end();
    };
    const auto found = std::ranges::find_if(kByCardArea, matches);
    return found == kByCardArea.end() ? nullptr : &*found;
}

} // namespace

std::string_view pulseColourWord(PulseColour colour)
{
    return std::ranges::find(kWords, colour, &ColourWord::colour)->word;
}

// The match is exact, including case: "BLUE" is found, "Blue" is not. The word of None yields
// None, which differs from the empty result for an unknown word.
std::optional<PulseColour> pulseColourFromWord(std::string_view word)
{
    const auto found = std::ranges::find(kWords, word, &ColourWord::word);
    if (found == kWords.end()) {
        return std::nullopt;
    }
    return found->colour;
}

forms::Colour pulseLabelColour(PulseColour colour)
{
    switch (colour) {
    case Red:
        return forms::rgb(255, 0, 0);
    case Green:
        return forms::rgb(0, 255, 0);
    case Yellow:
        return forms::rgb(255, 255, 0);
    case Black:
        return forms::rgb(0, 0, 0);
    default:
        // Blue and None share this softer blue, which is not the full blue that pulseShade gives
        // them at level 0.
        return forms::rgb(35, 133, 199);
    }
}

forms::Colour pulseShade(PulseColour colour, int level)
{
    // Keeps the channel within a byte. Raising it pales the colour: Red at level 100 is (255, 100,
    // 100), and at 255 any colour has become white.
    const int l = std::clamp(level, 0, 255);
    switch (colour) {
    case Red:
        return forms::rgb(255, l, l);
    case Green:
        return forms::rgb(l, 255, l);
    case Yellow:
        return forms::rgb(255, 255, l);
    case Black:
        return forms::rgb(l, l, l);
    default:
        return forms::rgb(l, l, 255);
    }
}

forms::Colour pulseShadeFrom(PulseColour colour, forms::Colour full, int level)
{
    constexpr int kPalest = 200;
    // An unadjusted start colour needs no mixing. From the palest level on, the plain shade is
    // returned, so both fades coincide there and the mixing share below stays under 1.
    if (full == pulseShade(colour, 0) || level >= kPalest) {
        return pulseShade(colour, level);
    }
    // The share grows evenly with the level: 50 gives 50 / 200 = 0.25, and a negative level counts
    // as 0.
    return forms::mixedColour(
        full, pulseShade(colour, kPalest), std::max(level, 0) / double(kPalest));
}

std::optional<PulseColour> pulseColourForColourSet(std::string_view colourSet, int draw)
{
    const auto row = std::ranges::find(kByColourSet, colourSet, &ColourSetRow::colourSet);
    // The range test must come before the lookup, since draw - 1 is used as an unchecked index.
    if (row == kByColourSet.end() || draw < 1 || draw > 4) {
        return std::nullopt;
    }
    return row->byDraw[static_cast<std::size_t>(draw - 1)];
}

// True promises only that the kind has rows; the pattern may still be missing from them, and then
// pulseColourForCardArea returns nothing.
bool cardAreaChoosesPulseColour(std::string_view cardAreaKind)
{
    return std::ranges::find(kByCardArea, cardAreaKind, &CardAreaRow::kind) != kByCardArea.end();
}

std::optional<PulseColour> pulseColourForCardArea(std::string_view cardAreaKind,
    std::string_view patternName,
    std::string_view colourSet,
    int draw)
{
    const CardAreaRow* row = findRow(cardAreaKind, patternName);
    if (row == nullptr || draw < 1 || draw > 3) {
        return std::nullopt;
    }
    // The special first draws are settled before the table is read, because their entry there is
    // None and would turn the pulse blue. Draws 2 and 3 of the same rows use the table as usual.
    if (draw == 1 && row->firstDraw == FirstDraw::ByColourSetForWhiteVelour) {
        return whiteVelourFirst(colourSet);
    }
    if (draw == 1 && row->firstDraw == FirstDraw::GreenForOrangeElseRed) {
        return colourSet == "Orange" ? Green : Red;
    }
    return row->byDraw[static_cast<std::size_t>(draw - 1)];
}

} // namespace corvandel::layout
