// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/UpdaterThemeRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace corvandel::updater {
namespace {

using Source = TextColourSource;

// A set of small whole numbers (variant picks, die faces) as bits.
using Picks = std::uint32_t;
// All 32 bits set. It is the default for `tubes`, `buttons` and `draws`, so a rule that leaves one
// of them out accepts every value from 0 to 31 there.
constexpr Picks kAnyPick = ~Picks {0};

// Value v becomes bit v, so picks({1, 4}) is 2 | 16 = 18. Values must lie in 0..31, since a shift
// by 32 or more is undefined.
constexpr Picks picks(std::initializer_list<int> values)
{
    Picks set = 0;
    for (const int value : values) {
        set |= Picks {1} << value;
    }
    return set;
}

// The set of `first` and everything above it: from(2) drops bits 0 and 1 and keeps 2..31. `first`
// must itself lie in 0..31.
constexpr Picks from(int first)
{
    return kAnyPick << first;
}

// The range test has to come before the shift, which is undefined for a negative or too large
// count. A value outside 0..31 is therefore in no set, not even kAnyPick, and a rule fails on it
// even where it sets no condition of its own.
constexpr bool holds(Picks set, int value)
{
    return value >= 0 && value < 32 && (set & (Picks {1} << value)) != 0;
}

// One row of a colour table. All its conditions must hold together for `colour` to apply, and a
// field left at its default adds no restriction within the normal range of values.
struct ColourRule
{
    // The row applies to any one of these names. Slots not filled stay empty strings, which is why
    // `matches` turns down an empty name.
    std::array<std::string_view, 4> names;
    Source colour;
    std::string_view colourSet = {}; // any when empty
    Picks tubes = kAnyPick;
    Picks buttons = kAnyPick;
    Picks draws = kAnyPick;
    std::array<std::string_view, 2> colourSetsNot = {};
    // A condition on the skin's present text colour, not the colour that the rule gives.
    std::optional<forms::Colour> skinTextIs = std::nullopt;
    bool whiteTitleAndButton = false;
};

// Order matters, because `lastMatch` lets the last matching row win: a name's general row must
// stand before its exceptions. For TUBEBLU1 the first row gives the accent colour, and the second
// replaces it with the text colour only for set Blue with tube variant 1 and button variant 4.
// TUBEGRN1 and TUBEGRN2 have no general row, so outside set Green they fall through to the design
// colour.
constexpr std::array kTubeRules = {
    ColourRule {.names = {"TUBEBLU1"}, .colour = Source::SkinAccentColour},
    ColourRule {.names = {"TUBEBLU1"},
        .colour = Source::SkinTextColour,
        .colourSet = "Blue",
        .tubes = picks({1}),
        .buttons = picks({4})},
    ColourRule {.names = {"TUBEBLU2"}, .colour = Source::SkinTextColour},
    ColourRule {.names = {"TUBEBLU2"},
        .colour = Source::White,
        .colourSet = "Blue",
        .tubes = picks({2}),
        .buttons = picks({4}),
        .whiteTitleAndButton = true},
    ColourRule {.names = {"TUBEGLD1", "TUBEGLD2"}, .colour = Source::SkinAccentColour},
    ColourRule {.names = {"TUBEGRN1"},
        .colour = Source::SkinAccentColour,
        .colourSet = "Green",
        .tubes = picks({1, 2}),
        .buttons = picks({1, 4})},
    ColourRule {.names = {"TUBEGRN1"},
        .colour = Source::SkinTextColour,
        .colourSet = "Green",
        .tubes = picks({1, 2}),
        .buttons = picks({2, 3})},
    ColourRule {.names = {"TUBEGRN2"},
        .colour = Source::SkinAccentColour,
        .colourSet = "Green",
        .tubes = from(3),
        .buttons = picks({1, 4})},
    ColourRule {.names = {"TUBEGRN2"},
        .colour = Source::SkinTextColour,
        .colourSet = "Green",
        .tubes = from(3),
        .buttons = picks({2, 3})},
    ColourRule {.names = {"TUBEORNG1", "TUBEORNG2", "TUBEORNG3"}, .colour = Source::SkinTextColour},
    ColourRule {.names = {"TUBEORNG2", "TUBEORNG3"},
        .colour = Source::SkinAccentColour,
        .colourSet = "Orange",
        .tubes = picks({2})},
    ColourRule {.names = {"TUBEPINK"}, .colour = Source::SkinAccentColour},
    ColourRule {.names = {"TUBEPINK"},
        .colour = Source::SkinTextColour,
        .colourSet = "Pink",
        .tubes = picks({1, 2, 3}),
        .buttons = picks({2})},
    ColourRule {.names = {"TUBEPINK"},
        .colour = Source::White,
        .colourSet = "Pink",
        .tubes = picks({1, 2, 3}),
        .buttons = picks({3})},
    ColourRule {.names = {"TUBEPPL1"}, .colour = Source::SkinAccentColour},
    ColourRule {.names = {"TUBEPPL2"}, .colour = Source::SkinTextColour},
    ColourRule {.names = {"TUBESLVR"}, .colour = Source::SkinTextColour},
    ColourRule {.names = {"TUBESLVR"},
        .colour = Source::SkinAccentColour,
        .colourSet = "Orange",
        .tubes = picks({3})},
    ColourRule {.names = {"TUBESLVR"},
        .colour = Source::SkinAccentColour,
        .colourSet = "Pink",
        .tubes = picks({4})},
    ColourRule {.names = {"TUBESLVR", "TUBEWHT1"},
        .colour = Source::SkinAccentColour,
        .colourSet = "Purple"},
    ColourRule {.names = {"TUBEWHT1"}, .colour = Source::SkinAccentColour},
    ColourRule {.names = {"TUBEWHT1"},
        .colour = Source::SkinTextColour,
        .colourSet = "Blue",
        .tubes = picks({3}),
        .buttons = picks({4})},
    ColourRule {.names = {"TUBEWHT1"},
        .colour = Source::SkinTextColour,
        .colourSet = "White",
        .tubes = picks({2}),
        .buttons = from(2)},
    ColourRule {.names = {"TUBEWHT2"}, .colour = Source::SkinAccentColour},
    ColourRule {.names = {"TUBEWHT2"},
        .colour = Source::SkinTextColour,
        .colourSet = "White",
        .tubes = picks({3}),
        .buttons = from(2)},
    ColourRule {.names = {"TUBEWHT2"},
        .colour = Source::SkinAccentColour,
        .colourSet = "Pink",
        .tubes = picks({5})},
};

// Here `draws` splits a die of 4 into halves, so the same skin can get either of two colours.
// BCKPINK2 in set Pink with button variant 1 takes the text colour on a draw of 1 or 2 and the
// panel colour on 3 or 4. BCKSLVR5 has two rows that both give white, so meeting either condition
// is enough.
constexpr std::array kVelourRules = {
    ColourRule {.names = {"BCKSLVR1", "BCKSLVR3"}, .colour = Source::White},
    ColourRule {.names = {"BCKGRN2", "BCKGRN3", "BCKGRN4"},
        .colour = Source::White,
        .skinTextIs = forms::rgb(0, 128, 0)},
    ColourRule {.names = {"BCKBLU1", "BCKBLU2", "BCKBLU3", "BCKSLVR5"},
        .colour = Source::White,
        .skinTextIs = forms::rgb(128, 128, 128)},
    ColourRule {.names = {"BCKSLVR5"}, .colour = Source::White, .colourSetsNot = {"Blue", "Green"}},
    ColourRule {.names = {"BCKSLVR2"}, .colour = Source::White, .colourSetsNot = {"Pink"}},
    ColourRule {.names = {"BCKPINK2"},
        .colour = Source::SkinTextColour,
        .colourSet = "Pink",
        .buttons = picks({1, 4}),
        .draws = picks({1, 2})},
    ColourRule {.names = {"BCKPINK2"},
        .colour = Source::SkinPanelColour,
        .colourSet = "Pink",
        .buttons = picks({1, 4}),
        .draws = picks({3, 4})},
    ColourRule {.names = {"BCKPINK2"},
        .colour = Source::SkinAccentColour,
        .colourSet = "Pink",
        .buttons = picks({2, 3}),
        .draws = picks({1, 2})},
    ColourRule {.names = {"BCKPINK2"},
        .colour = Source::SkinPanelColour,
        .colourSet = "Pink",
        .buttons = picks({2, 3}),
        .draws = picks({3, 4})},
    ColourRule {.names = {"BCKPPL2"},
        .colour = Source::SkinAccentColour,
        .colourSet = "Purple",
        .buttons = picks({1}),
        .draws = picks({1, 2})},
    ColourRule {.names = {"BCKPPL2"},
        .colour = Source::SkinPanelColour,
        .colourSet = "Purple",
        .buttons = picks({1}),
        .draws = picks({3, 4})},
    ColourRule {.names = {"BCKPPL2"},
        .colour = Source::SkinTextColour,
        .colourSet = "Purple",
        .buttons = picks({2, 3})},
    ColourRule {.names = {"BCKWHT1", "BCKWHT2", "BCKWHT3"}, .colour = Source::TubeFrameColour},
};

// `skin.CurrentColourSet` and the names are compared exactly, including case. `draw` is tested
// only against the rule's `draws`.
bool matches(const ColourRule& rule, std::string_view name, const SkinPicks& skin, int draw)
{
    const auto& names = rule.names;
    const auto& notSets = rule.colourSetsNot;
    return std::find(names.begin(), names.end(), name) != names.end() && !name.empty()
        && (rule.colourSet.empty() || rule.colourSet == skin.CurrentColourSet)
        && std::find(notSets.begin(), notSets.end(), skin.CurrentColourSet) == notSets.end()
        && holds(rule.tubes, skin.TubeVariant) && holds(rule.buttons, skin.ButtonVariant)
        && holds(rule.draws, draw) && (!rule.skinTextIs || *rule.skinTextIs == skin.SkinTextColour);
}

// Runs through the whole table without stopping early, so later rows override earlier ones. `none`
// comes back untouched when no row matches.
template <std::size_t N>
TextColourChoice lastMatch(const std::array<ColourRule, N>& rules,
    std::string_view name,
    const SkinPicks& skin,
    int draw,
    TextColourChoice none)
{
    TextColourChoice choice = none;
    for (const ColourRule& rule : rules) {
        if (matches(rule, name, skin, draw)) {
            // The choice is replaced as a whole: a white title and button from an earlier row does
            // not survive a later match that leaves the flag off.
            choice = {rule.colour, rule.whiteTitleAndButton};
        }
    }
    return choice;
}

// The card-suit die of a colour set: its faces, and how each run of faces maps to a picture.
struct SuitRun
{
    // The last face of the run, inclusive. Runs must be in ascending order, because the search
    // takes the first one that reaches the face.
    int lastFace;
    // Added to the face itself, not to its position within the run.
    int add;
};

// `faces` must equal the `lastFace` of the final run, or some faces would have no picture. A set
// that needs fewer than four runs repeats its last one to fill the array.
struct SuitDie
{
    std::string_view colourSet;
    int faces;
    std::array<SuitRun, 4> runs;
};

// Each row must keep face plus `add` within 1..52. Green, for example, turns faces 1..8 into
// 13..20 and faces 21..24 into 49..52, and skips the pictures between its runs.
constexpr std::array kSuitDice = {
    SuitDie {"Blue", 36, {{{8, 0}, {12, 4}, {24, 8}, {36, 16}}}},
    SuitDie {"Gold", 36, {{{8, 0}, {12, 4}, {24, 8}, {36, 16}}}},
    SuitDie {"Green", 24, {{{8, 12}, {16, 16}, {20, 20}, {24, 28}}}},
    SuitDie {"Orange", 16, {{{4, 12}, {12, 20}, {16, 36}, {16, 36}}}},
    SuitDie {"Pink", 20, {{{4, 8}, {8, 0}, {16, 12}, {20, 16}}}},
    SuitDie {"Purple", 24, {{{8, 4}, {16, 12}, {20, 16}, {24, 20}}}},
    SuitDie {"White", 52, {{{52, 0}, {52, 0}, {52, 0}, {52, 0}}}},
};

// The pointer leads into the constant table, so it stays valid and nobody frees it. It is null for
// a set that has no row.
const SuitDie* suitDieOf(std::string_view colourSet)
{
    const auto found = std::find_if(kSuitDice.begin(), kSuitDice.end(), [&](const SuitDie& die) {
        return die.colourSet == colourSet;
    });
    return found == kSuitDice.end() ? nullptr : &*found;
}

struct ColourSetCode
{
    std::string_view colourSet;
    const char* code;
};

// Lists the same seven sets as kSuitDice. A new set needs a row in both tables, or it gets a die
// without a code or a code without a die.
constexpr std::array kColourSetCodes = {
    ColourSetCode {"Blue", "BLU"},
    ColourSetCode {"Gold", "GOLD"},
    ColourSetCode {"Green", "GRN"},
    ColourSetCode {"Orange", "ORNG"},
    ColourSetCode {"Pink", "PINK"},
    ColourSetCode {"Purple", "PPL"},
    ColourSetCode {"White", "WHT"},
};

} // namespace

// Both tube directions give the same word, so the direction cannot be read back from it. The
// result is a string literal that the caller must not free.
const char* backdropKindWord(UpdaterBackdrop backdrop)
{
    switch (backdrop) {
    case UpdaterBackdrop::TubesHorizontal:
    case UpdaterBackdrop::TubesVertical:
        return "Tubes";
    case UpdaterBackdrop::Velour:
        return "Velour";
    case UpdaterBackdrop::Marble:
        return "Marble";
    case UpdaterBackdrop::None:
        break;
    }
    return "";
}

// With fair dice, tubes, velour and marble come up one time in three each, and `e` splits the
// tubes evenly by direction. For example, d = 2 with e = 3 gives vertical tubes, and d = 4 gives
// velour whatever `e` holds.
UpdaterBackdrop chooseBackdrop(int d, std::optional<int> e)
{
    // Tested before `d`, so without `e` no value of `d` can choose a backdrop, and the dereference
    // below is valid.
    if (!e) {
        return UpdaterBackdrop::None;
    }
    if (d <= 2) {
        return *e <= 2 ? UpdaterBackdrop::TubesHorizontal : UpdaterBackdrop::TubesVertical;
    }
    return d <= 4 ? UpdaterBackdrop::Velour : UpdaterBackdrop::Marble;
}

TextColourChoice tubeTextColour(std::string_view tubeName, const SkinPicks& skin)
{
    // The draw of 0 is only a filler: no tube rule sets `draws`, and kAnyPick contains 0.
    return lastMatch(kTubeRules, tubeName, skin, 0, {Source::Design});
}

TextColourChoice velourTextColour(std::string_view velourName, const SkinPicks& skin, int f)
{
    // `f` decides only for rows that set `draws`: BCKPPL2 in set Purple with button variant 1
    // gives the accent colour for f = 2 and the panel colour for f = 3.
    return lastMatch(kVelourRules, velourName, skin, f, {Source::SkinTextColour});
}

// A result of 0 means there is no die to roll; `suitPictureNumber` then gives 0 for that set
// whatever the face.
int suitDieFaces(std::string_view colourSet)
{
    const SuitDie* die = suitDieOf(colourSet);
    return die ? die->faces : 0;
}

// Finds the run that contains the face and adds its offset. Blue with face 13 passes the runs
// ending at 8 and 12, stops at the one ending at 24 and gives 13 + 8 = 21.
int suitPictureNumber(std::string_view colourSet, int face)
{
    const SuitDie* die = suitDieOf(colourSet);
    // Faces below 1 must be stopped here, since the first run would accept them: face 0 of Green
    // would otherwise give 12.
    if (!die || face < 1 || face > die->faces) {
        return 0;
    }
    for (const SuitRun& run : die->runs) {
        if (face <= run.lastFace) {
            return face + run.add;
        }
    }
    // Reached only if a row's last run ends below its `faces`, which no present row does.
    return 0;
}

// The name must match exactly, case included. The caller gets its own copy of the code.
std::optional<std::string> colourSetCode(std::string_view colourSet)
{
    for (const ColourSetCode& entry : kColourSetCodes) {
        if (entry.colourSet == colourSet) {
            return std::string(entry.code);
        }
    }
    return std::nullopt;
}

} // namespace corvandel::updater
