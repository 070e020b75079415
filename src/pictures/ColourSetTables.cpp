// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ColourSetTables.h"

#include <algorithm>
#include <array>
#include <span>

namespace corvandel::pictures {

namespace {

using enum ColourSet;
using forms::rgb;
using windows::Form3Skin;

// Holds the rules that turn a colour set and its picks into the parts of a skin, as constant
// tables and small functions without state. A draw names the set, the set gives the limits of its
// picks, and the picks select bar, button, tube, velour and tube colours. The bar must be found
// first, because the tube, velour and tube colour lookups take its index. A lookup without a
// matching rule gives nothing, so the caller can keep what it had. In this first table Blue fills
// six of the 36 places and every other set five.
constexpr std::array<ColourSet, 36> kSetOfDraw {White,
    Orange,
    Gold,
    Pink,
    Purple,
    Green,
    Blue,
    Pink,
    Purple,
    Blue,
    Green,
    Orange,
    Gold,
    White,
    Gold,
    Purple,
    Green,
    Blue,
    Pink,
    Orange,
    White,
    Orange,
    Pink,
    White,
    Blue,
    Purple,
    Gold,
    Green,
    Pink,
    Blue,
    Orange,
    White,
    Green,
    Purple,
    Gold,
    Blue};

// The upper limit of each pick for one set; the picks themselves count from 1.
struct Ranges
{
    ColourSet set;
    SkinVariantPicks ranges;
};

// The rows follow the enumerators, as variantRanges indexes by enum value. The first four limits
// go with the rule tables below: Blue's 3, 5, 3, 6 are its bar, button, tube and velour picks.
// Raising one without adding a rule would let picks be drawn that find nothing.
constexpr std::array<Ranges, 7> kRanges {{
    {Blue, {3, 5, 3, 6, 4, 4}},
    {Gold, {4, 4, 4, 3, 4, 4}},
    {Green, {5, 4, 4, 6, 6, 6}},
    {Orange, {4, 3, 4, 6, 6, 6}},
    {Pink, {5, 4, 5, 5, 5, 5}},
    {Purple, {4, 3, 4, 4, 6, 4}},
    {White, {4, 3, 3, 3, 3, 3}},
}};

// A pick lies in lo..hi.
struct Span
{
    int lo;
    int hi;
    // Both ends belong to the span: {2, 3} holds 2 and 3 but not 4.
    [[nodiscard]] constexpr bool holds(int value) const { return value >= lo && value <= hi; }
};

// For rules that do not look at this value; it is wider than the pick limits and bar indices used
// here.
constexpr Span kAny {0, 255};

// Applies when both picks lie in their spans. The result is the index by which the tube, velour
// and tube colour rules know the bar.
struct BarRule
{
    ColourSet set;
    Span bar;
    Span button;
    int FrameBarIndex;
};

// The rows of a set cover its pick limits without overlap, so their order does not matter. Only
// Orange and Purple look at the button: Orange with bar pick 3 gives 6 for button 1 and 7 for
// button 2 or 3.
constexpr std::array<BarRule, 19> kBars {{
    {Blue, {1, 1}, kAny, 1},
    {Blue, {2, 2}, kAny, 2},
    {Blue, {3, 3}, kAny, 12},
    {Gold, {1, 2}, kAny, 3},
    {Gold, {3, 4}, kAny, 4},
    {Green, {1, 3}, kAny, 11},
    {Green, {4, 5}, kAny, 13},
    {Orange, {1, 2}, {1, 1}, 5},
    {Orange, {3, 4}, {1, 1}, 6},
    {Orange, {1, 2}, {2, 3}, 6},
    {Orange, {3, 4}, {2, 3}, 7},
    {Pink, {1, 3}, kAny, 8},
    {Pink, {4, 5}, kAny, 13},
    {Purple, {1, 2}, {1, 2}, 8},
    {Purple, {3, 4}, {1, 2}, 9},
    {Purple, {1, 2}, {3, 3}, 10},
    {Purple, {3, 4}, {3, 3}, 12},
    {White, {1, 2}, kAny, 12},
    {White, {3, 4}, kAny, 13},
}};

struct ButtonRule
{
    ColourSet set;
    Span button;
    SkinButtonRow row;
};

// A row names its picture by a pointer to a Form3Skin member, which the caller applies to the live
// window, so the table itself can be constant. A span holds only neighbouring picks, so Gold's
// picks 1 and 3 need two equal rows, as do its 2 and 4, and the 1 and 4 of Green and of Pink.
constexpr std::array<ButtonRule, 24> kButtons {{
    {Blue,
        {1, 1},
        {&Form3Skin::ImgBlubig1,
            rgb(192, 255, 255),
            rgb(62, 126, 252),
            rgb(130, 203, 255),
            "EXITBLU1"}},
    {Blue,
        {2, 2},
        {&Form3Skin::ImgBlubig2,
            rgb(255, 255, 255),
            rgb(75, 164, 204),
            rgb(98, 217, 255),
            "EXITBLU2"}},
    {Blue,
        {3, 3},
        {&Form3Skin::ImgBlubig3,
            rgb(192, 255, 255),
            rgb(72, 141, 183),
            rgb(108, 193, 250),
            "EXITBLU3"}},
    {Blue,
        {4, 4},
        {&Form3Skin::ImgBlubig4,
            rgb(22, 64, 114),
            rgb(225, 227, 244),
            rgb(200, 215, 236),
            "EXITBLU4"}},
    {Blue,
        {5, 5},
        {&Form3Skin::ImgBlubig5,
            rgb(192, 255, 255),
            rgb(69, 130, 210),
            rgb(128, 191, 255),
            "EXITBLU5"}},
    {Gold,
        {1, 1},
        {&Form3Skin::ImgGldbig1,
            rgb(255, 255, 128),
            rgb(147, 127, 56),
            rgb(178, 150, 67),
            "EXITGLD1"}},
    {Gold,
        {3, 3},
        {&Form3Skin::ImgGldbig1,
            rgb(255, 255, 128),
            rgb(147, 127, 56),
            rgb(178, 150, 67),
            "EXITGLD1"}},
    {Gold,
        {2, 2},
        {&Form3Skin::ImgGldbig2,
            rgb(255, 255, 192),
            rgb(181, 155, 58),
            rgb(214, 192, 73),
            "EXITGLD2"}},
    {Gold,
        {4, 4},
        {&Form3Skin::ImgGldbig2,
            rgb(255, 255, 192),
            rgb(181, 155, 58),
            rgb(214, 192, 73),
            "EXITGLD2"}},
    {Green,
        {1, 1},
        {&Form3Skin::ImgGrnbig1,
            rgb(192, 255, 192),
            rgb(79, 135, 72),
            rgb(113, 196, 106),
            "EXITGRN1"}},
    {Green,
        {4, 4},
        {&Form3Skin::ImgGrnbig1,
            rgb(192, 255, 192),
            rgb(79, 135, 72),
            rgb(113, 196, 106),
            "EXITGRN1"}},
    {Green,
        {2, 3},
        {&Form3Skin::ImgGrnbig2,
            rgb(0, 128, 0),
            rgb(101, 175, 90),
            rgb(162, 242, 143),
            "EXITGRN2"}},
    {Orange,
        {1, 1},
        {&Form3Skin::ImgOrngbig1,
            rgb(255, 255, 192),
            rgb(211, 131, 58),
            rgb(253, 198, 142),
            "EXITORNG1"}},
    {Orange,
        {2, 2},
        {&Form3Skin::ImgOrngbig2,
            rgb(255, 255, 128),
            rgb(183, 88, 60),
            rgb(254, 157, 122),
            "EXITORNG2"}},
    {Orange,
        {3, 3},
        {&Form3Skin::ImgOrngbig3,
            rgb(255, 255, 128),
            rgb(158, 70, 50),
            rgb(187, 89, 60),
            "EXITORNG3"}},
    {Pink,
        {1, 1},
        {&Form3Skin::ImgPnkbig1,
            rgb(254, 218, 227),
            rgb(173, 82, 113),
            rgb(254, 154, 182),
            "EXITPINK1"}},
    {Pink,
        {4, 4},
        {&Form3Skin::ImgPnkbig1,
            rgb(254, 218, 227),
            rgb(173, 82, 113),
            rgb(254, 154, 182),
            "EXITPINK1"}},
    {Pink,
        {2, 3},
        {&Form3Skin::ImgPnkbig2,
            rgb(173, 82, 113),
            rgb(254, 218, 227),
            rgb(255, 175, 217),
            "EXITPINK2"}},
    {Purple,
        {1, 1},
        {&Form3Skin::ImgPplbig1,
            rgb(114, 28, 125),
            rgb(255, 192, 255),
            rgb(219, 142, 230),
            "EXITPPL1"}},
    {Purple,
        {2, 2},
        {&Form3Skin::ImgPplbig2,
            rgb(244, 221, 247),
            rgb(127, 84, 140),
            rgb(151, 98, 154),
            "EXITPPL2"}},
    {Purple,
        {3, 3},
        {&Form3Skin::ImgPplbig3,
            rgb(255, 255, 255),
            rgb(119, 79, 238),
            rgb(115, 86, 231),
            "EXITPPL3"}},
    {White,
        {1, 1},
        {&Form3Skin::ImgChrbig,
            rgb(249, 249, 249),
            rgb(139, 139, 139),
            rgb(184, 184, 184),
            "EXITCHR"}},
    {White,
        {2, 2},
        {&Form3Skin::ImgSlvrbig, rgb(0, 0, 0), rgb(156, 156, 156), rgb(240, 240, 240), "EXITSLVR"}},
    {White,
        {3, 3},
        {&Form3Skin::ImgWhtbig,
            rgb(64, 64, 64),
            rgb(179, 176, 185),
            rgb(224, 224, 224),
            "EXITWHT"}},
}};

// A rule on a pick and on the bar already chosen.
struct NameRule
{
    ColourSet set;
    // Tested against the finished FrameBarIndex, not against the bar pick.
    Span bars;
    Span pick;
    std::string_view name;
};

// Two of Orange's three bar indices, which share their tube and velour rows; 7 has rows of its
// own.
constexpr Span kBar56 {5, 6};
// The two Purple bars that share their tube and velour rows; 10 and 12 are listed apart.
constexpr Span kBar89 {8, 9};

// The bar matters to Orange and Purple alone here, and Orange picks 3 and 4 ignore it. Purple pick
// 1 gives TUBEPPL1 on bar 8 but TUBESLVR on bar 10 or 12.
constexpr std::array<NameRule, 24> kTubes {{
    {Blue, kAny, {1, 1}, "TUBEBLU1"},
    {Blue, kAny, {2, 2}, "TUBEBLU2"},
    {Blue, kAny, {3, 3}, "TUBEWHT1"},
    {Gold, kAny, {1, 2}, "TUBEGLD1"},
    {Gold, kAny, {3, 4}, "TUBEGLD2"},
    {Green, kAny, {1, 2}, "TUBEGRN1"},
    {Green, kAny, {3, 4}, "TUBEGRN2"},
    {Orange, kBar56, {1, 1}, "TUBEORNG1"},
    {Orange, kBar56, {2, 2}, "TUBEORNG2"},
    {Orange, {7, 7}, {1, 2}, "TUBEORNG3"},
    {Orange, kAny, {3, 3}, "TUBESLVR"},
    {Orange, kAny, {4, 4}, "TUBEWHT2"},
    {Pink, kAny, {1, 3}, "TUBEPINK"},
    {Pink, kAny, {4, 4}, "TUBESLVR"},
    {Pink, kAny, {5, 5}, "TUBEWHT2"},
    {Purple, kBar89, {1, 2}, "TUBEPPL1"},
    {Purple, kBar89, {3, 4}, "TUBESLVR"},
    {Purple, {10, 10}, {1, 1}, "TUBESLVR"},
    {Purple, {10, 10}, {2, 4}, "TUBEPPL2"},
    {Purple, {12, 12}, {1, 2}, "TUBESLVR"},
    {Purple, {12, 12}, {3, 4}, "TUBEWHT1"},
    {White, kAny, {1, 1}, "TUBESLVR"},
    {White, kAny, {2, 2}, "TUBEWHT1"},
    {White, kAny, {3, 3}, "TUBEWHT2"},
}};

// "Velour 1 or 3" and the like are two rows.
constexpr std::array<NameRule, 41> kVelours {{
    {Blue, kAny, {1, 1}, "BCKBLU1"},
    {Blue, kAny, {2, 2}, "BCKBLU2"},
    {Blue, kAny, {3, 3}, "BCKBLU3"},
    {Blue, kAny, {4, 4}, "BCKBLU4"},
    {Blue, kAny, {5, 5}, "BCKSLVR5"},
    {Blue, {1, 1}, {6, 6}, "BCKGRN1"},
    {Blue, {2, 2}, {6, 6}, "BCKBLU5"},
    {Blue, {12, 12}, {6, 6}, "BCKBLU5"},
    {Gold, kAny, {1, 1}, "BCKGLD2"},
    {Gold, kAny, {2, 2}, "BCKGLD3"},
    {Gold, kAny, {3, 3}, "BCKGLD4"},
    {Green, kAny, {1, 1}, "BCKGRN3"},
    {Green, kAny, {3, 3}, "BCKGRN3"},
    {Green, kAny, {2, 2}, "BCKGRN4"},
    {Green, kAny, {5, 5}, "BCKGRN4"},
    {Green, {11, 11}, {4, 4}, "BCKGRN2"},
    {Green, {11, 11}, {6, 6}, "BCKGRN2"},
    {Green, {13, 13}, {4, 4}, "BCKSLVR5"},
    {Green, {13, 13}, {6, 6}, "BCKSLVR5"},
    {Orange, kBar56, {1, 1}, "BCKORNG1"},
    {Orange, kBar56, {4, 4}, "BCKORNG1"},
    {Orange, kBar56, {2, 2}, "BCKORNG2"},
    {Orange, kBar56, {6, 6}, "BCKORNG2"},
    {Orange, kBar56, {3, 3}, "BCKRED2"},
    {Orange, kBar56, {5, 5}, "BCKRED2"},
    {Orange, {7, 7}, {1, 3}, "BCKRED1"},
    {Orange, {7, 7}, {4, 6}, "BCKRED3"},
    {Pink, kAny, {1, 1}, "BCKPINK1"},
    {Pink, kAny, {3, 3}, "BCKPINK1"},
    {Pink, kAny, {2, 2}, "BCKPINK2"},
    {Pink, kAny, {5, 5}, "BCKPINK2"},
    {Pink, kAny, {4, 4}, "BCKPINK3"},
    {Purple, kBar89, {1, 2}, "BCKPINK1"},
    {Purple, kBar89, {3, 4}, "BCKPPL2"},
    {Purple, {10, 10}, {1, 2}, "BCKPPL1"},
    {Purple, {12, 12}, {1, 2}, "BCKPPL1"},
    {Purple, {10, 10}, {3, 4}, "BCKPPL4"},
    {Purple, {12, 12}, {3, 4}, "BCKPPL4"},
    {White, kAny, {1, 1}, "BCKSLVR1"},
    {White, kAny, {2, 2}, "BCKSLVR3"},
    {White, kAny, {3, 3}, "BCKSLVR5"},
}};

// The first rule wins whose set, bar span and pick span all hold. Velour pick 6 of Blue gives
// BCKGRN1 on bar 1 and BCKBLU5 on bar 2 or 12; on any other index it finds nothing. The name is a
// view of a string literal, so it stays valid after the call.
std::optional<std::string_view> findName(
    std::span<const NameRule> rules, ColourSet set, int pick, int FrameBarIndex)
{
    const auto found = std::ranges::find_if(rules, [&](const NameRule& rule) {
        return rule.set == set && rule.bars.holds(FrameBarIndex) && rule.pick.holds(pick);
    });
    if (found == rules.end()) {
        return std::nullopt;
    }
    return found->name;
}

// One tube colour name of a pick, for the sets whose two names follow their own pick.
std::optional<std::string> tubeColourNameOfPick(ColourSet set, int pick)
{
    switch (set) {
    case Blue:
        // The number itself goes into the name, so a pick outside 1..4 gives nothing instead of a
        // name that is not in use.
        if (pick >= 1 && pick <= 4) {
            return "Blue" + std::to_string(pick);
        }
        return std::nullopt;
    case Gold:
        return pick <= 2 ? "Gold1" : "Gold2";
    case Green:
        if (pick <= 2) {
            return "Green1";
        }
        // The middle picks take a white: 2, 3 and 5 give Green1, White3 and Green2.
        return pick <= 4 ? "White3" : "Green2";
    case Orange:
        if (pick <= 2) {
            return "Orng1";
        }
        // The numbers do not rise with the pick: 3 and 4 give Orng3, while 5 and 6 give Orng2. The
        // special case in tubeColourNames replaces these last two.
        return pick <= 4 ? "Orng3" : "Orng2";
    case Pink:
        return pick <= 3 ? "Pink" : "White3";
    case White:
        if (pick >= 1 && pick <= 3) {
            return "White" + std::to_string(pick);
        }
        return std::nullopt;
    // Purple depends on the bar as well, so purpleTubeColourName handles it.
    case Purple:
        return std::nullopt;
    }
    return std::nullopt;
}

// One name serves both of Purple's tube colours, chosen by the tag pick and the bar; the tip pick
// has no say. Tag 4 gives Purp2 on bar 9 or 10 and Purp1 on bar 8 or 12.
std::optional<std::string> purpleTubeColourName(int tag, int FrameBarIndex)
{
    if (FrameBarIndex == 9 || FrameBarIndex == 10) {
        return tag <= 3 ? "Purp1" : "Purp2";
    }
    if (FrameBarIndex == 8 || FrameBarIndex == 12) {
        if (tag <= 2) {
            return "Pink";
        }
        return tag <= 4 ? "Purp1" : "Purp2";
    }
    return std::nullopt;
}

} // namespace

// Draws count from 1, so 1 gives White and 36 gives Blue. A draw outside 1..36 makes at throw
// std::out_of_range; 0 does so too, as it wraps to a huge index.
ColourSet colourSetOfDraw(int draw)
{
    return kSetOfDraw.at(static_cast<std::size_t>(draw - 1));
}

SkinVariantPicks variantRanges(ColourSet set)
{
    return kRanges[static_cast<std::size_t>(set)].ranges;
}

std::optional<int> frameBarIndexFor(ColourSet set, int BarVariant, int ButtonVariant)
{
    const auto found = std::ranges::find_if(kBars, [&](const BarRule& rule) {
        return rule.set == set && rule.bar.holds(BarVariant) && rule.button.holds(ButtonVariant);
    });
    if (found == kBars.end()) {
        return std::nullopt;
    }
    return found->FrameBarIndex;
}

std::optional<SkinButtonRow> skinButtonRow(ColourSet set, int ButtonVariant)
{
    const auto found = std::ranges::find_if(kButtons, [&](const ButtonRule& rule) {
        return rule.set == set && rule.button.holds(ButtonVariant);
    });
    if (found == kButtons.end()) {
        return std::nullopt;
    }
    return found->row;
}

std::optional<std::string_view> tubeName(ColourSet set, int TubeVariant, int FrameBarIndex)
{
    return findName(kTubes, set, TubeVariant, FrameBarIndex);
}

std::optional<std::string_view> velourName(ColourSet set, int VelourVariant, int FrameBarIndex)
{
    return findName(kVelours, set, VelourVariant, FrameBarIndex);
}

// The numbers are places in the list of card back codes: Blue's 1 is BLU there and Gold's 8 is
// YLW. None of them is 0, which buildSkinRecord takes to mean that a back must be drawn.
std::optional<int> fixedCardBackIndex(ColourSet set)
{
    switch (set) {
    case Blue:
        return 1;
    case Green:
        return 2;
    case Orange:
        return 3;
    case Pink:
        return 4;
    case Purple:
        return 5;
    case Gold:
        return 8;
    case White:
        return std::nullopt;
    }
    return std::nullopt;
}

TubeColourNames tubeColourNames(ColourSet set,
    int TubeFrameTagVariant,
    int TubeFrameTipVariant,
    int FrameBarIndex,
    const TubeColourNames& previous)
{
    // Starting from the previous names means that a pick or bar without a rule leaves that name as
    // it was.
    TubeColourNames names = previous;
    if (set == Purple) {
        if (auto both = purpleTubeColourName(TubeFrameTagVariant, FrameBarIndex)) {
            names.TubeColourName = *both;
            names.TubeTipColourName = *both;
        }
        return names;
    }
    if (auto tag = tubeColourNameOfPick(set, TubeFrameTagVariant)) {
        names.TubeColourName = *tag;
    }
    if (auto tip = tubeColourNameOfPick(set, TubeFrameTipVariant)) {
        names.TubeTipColourName = *tip;
    }
    const bool tagOverrules = TubeFrameTagVariant == 5 || TubeFrameTagVariant == 6;
    const bool tipOverrules = TubeFrameTipVariant == 5 || TubeFrameTipVariant == 6;
    // Orange picks 5 and 6 would both read Orng2; on bar 6, when both picks are 5 or 6, they are
    // split crosswise instead. Tag 5 with tip 6 gives Orng1 twice, and tag 5 with tip 5 gives
    // Orng1 and Orng3. With only one of them that high, say tag 5 and tip 2, the ordinary Orng2
    // and Orng1 stand.
    if (set == Orange && FrameBarIndex == 6 && tagOverrules && tipOverrules) {
        names.TubeColourName = TubeFrameTagVariant == 5 ? "Orng1" : "Orng3";
        names.TubeTipColourName = TubeFrameTipVariant == 6 ? "Orng1" : "Orng3";
    }
    return names;
}

// Number 2 and letter draw 3 give "2C". The number is used unchecked, while a letter draw outside
// 1..4 throws from at.
std::string shellFanSuffix(int numberDraw, int letterDraw)
{
    constexpr std::array<char, 4> kLetters {'A', 'B', 'C', 'D'};
    return std::to_string(numberDraw) + kLetters.at(static_cast<std::size_t>(letterDraw - 1));
}

// Splits a draw 1..6 into even halves: 1 to 3 give variant 1, 4 to 6 give variant 2.
int starNeonVariant(int draw)
{
    return draw <= 3 ? 1 : 2;
}

// Each name is a pattern word plus the set's code, and only the shell fan and star neon names
// carry a variant: Green with "2C" and 1 gives SHELLFANGRN2C and STARNEONGRN1. The values are
// placed by position, so their order must follow the fields of SkinPatternNames.
SkinPatternNames skinPatternNames(
    ColourSet set, std::string_view shellFanSuffix, int starNeonVariant)
{
    const std::string code(SkinColourCode(set));
    return SkinPatternNames {"PLAID" + code,
        "SUITZ" + code,
        "MARBLE" + code,
        "TESSEL" + code,
        "CASINO" + code,
        "SHELLFAN" + code + std::string(shellFanSuffix),
        "STARNEON" + code + std::to_string(starNeonVariant),
        "THATCH" + code,
        "THNEW" + code};
}

// The caller draws 1 to 3, which gives BCKWHT1 to BCKWHT3; these names are not in the velour
// table.
std::string whiteVelourName(int draw)
{
    return "BCKWHT" + std::to_string(draw);
}

} // namespace corvandel::pictures
