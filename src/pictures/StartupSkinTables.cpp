// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/StartupSkinTables.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

namespace corvandel::pictures {

namespace {

using enum ColourSet;
using forms::rgb;
using windows::Form3Skin;

// The seven lists together hold each number from 1 to 116 exactly once, so every valid draw finds
// one set. The length of a list is the set's weight: White has 16 chances in 116, Blue 27 and
// Green 12. A number moved between lists must leave its old one, or the earlier row in `kDraws`
// wins.
constexpr std::array<int, 16> kWhiteDraws {
    1, 14, 21, 24, 32, 39, 47, 56, 61, 64, 77, 83, 86, 92, 99, 101};
constexpr std::array<int, 19> kOrangeDraws {
    2, 12, 20, 22, 31, 42, 49, 54, 63, 68, 74, 82, 88, 95, 98, 102, 103, 106, 107};
constexpr std::array<int, 13> kGoldDraws {3, 13, 15, 27, 35, 40, 44, 53, 60, 65, 72, 81, 90};
constexpr std::array<int, 14> kPinkDraws {4, 8, 19, 23, 29, 38, 48, 50, 62, 70, 73, 84, 89, 91};
constexpr std::array<int, 15> kPurpleDraws {
    5, 9, 16, 26, 34, 37, 45, 51, 59, 69, 76, 78, 87, 94, 97};
constexpr std::array<int, 12> kGreenDraws {6, 11, 17, 28, 33, 41, 46, 55, 57, 66, 75, 80};
constexpr std::array<int, 27> kBlueDraws {7,
    10,
    18,
    25,
    30,
    36,
    43,
    52,
    58,
    67,
    71,
    79,
    85,
    93,
    96,
    100,
    104,
    105,
    108,
    109,
    110,
    111,
    112,
    113,
    114,
    115,
    116};

// Pairs a set with a view of its list; the lists differ in length, so a span is used and the
// numbers are not copied.
struct SetDraws
{
    ColourSet set;
    std::span<const int> draws;
};

constexpr std::array<SetDraws, 7> kDraws {{
    {White, kWhiteDraws},
    {Orange, kOrangeDraws},
    {Gold, kGoldDraws},
    {Pink, kPinkDraws},
    {Purple, kPurpleDraws},
    {Green, kGreenDraws},
    {Blue, kBlueDraws},
}};

// One row can serve two button picks. Where only one pick leads to it, both numbers are the same.
struct StartupButtonRule
{
    ColourSet set;
    int firstButton;
    int secondButton;
    StartupButtonRow row;
};

// No set and pick pair occurs in two rows, so the order of the rows does not affect the result.
// Gold has two pictures for four picks: 1 and 3 give `ImgGldbig1`, 2 and 4 give `ImgGldbig2`.
constexpr std::array<StartupButtonRule, 20> kStartupButtons {{
    {Blue, 1, 1, {&Form3Skin::ImgBlubig1, rgb(192, 255, 255), rgb(62, 126, 252)}},
    {Blue, 2, 2, {&Form3Skin::ImgBlubig2, rgb(255, 255, 255), rgb(75, 164, 204)}},
    {Blue, 3, 3, {&Form3Skin::ImgBlubig3, rgb(192, 255, 255), rgb(72, 141, 183)}},
    {Blue, 4, 4, {&Form3Skin::ImgBlubig4, rgb(128, 128, 128), rgb(125, 179, 249)}},
    {Blue, 5, 5, {&Form3Skin::ImgBlubig5, rgb(192, 255, 255), rgb(69, 130, 210)}},
    {White, 1, 1, {&Form3Skin::ImgChrbig, rgb(249, 249, 249), rgb(139, 139, 139)}},
    {White, 2, 2, {&Form3Skin::ImgSlvrbig, rgb(0, 0, 0), rgb(156, 156, 156)}},
    {White, 3, 3, {&Form3Skin::ImgWhtbig, rgb(64, 64, 64), rgb(179, 176, 185)}},
    {Orange, 1, 1, {&Form3Skin::ImgOrngbig1, rgb(255, 255, 192), rgb(211, 131, 58)}},
    {Orange, 2, 2, {&Form3Skin::ImgOrngbig2, rgb(255, 255, 128), rgb(183, 88, 60)}},
    {Orange, 3, 3, {&Form3Skin::ImgOrngbig3, rgb(255, 255, 128), rgb(158, 70, 50)}},
    {Gold, 1, 3, {&Form3Skin::ImgGldbig1, rgb(255, 255, 128), rgb(147, 127, 56)}},
    {Gold, 2, 4, {&Form3Skin::ImgGldbig2, rgb(255, 255, 192), rgb(181, 155, 58)}},
    {Pink, 1, 4, {&Form3Skin::ImgPnkbig1, rgb(255, 224, 192), rgb(173, 82, 113)}},
    {Pink, 2, 3, {&Form3Skin::ImgPnkbig2, rgb(255, 255, 192), rgb(212, 98, 150)}},
    {Purple, 1, 1, {&Form3Skin::ImgPplbig1, rgb(255, 224, 192), rgb(151, 98, 154)}},
    {Purple, 2, 2, {&Form3Skin::ImgPplbig2, rgb(255, 192, 255), rgb(127, 84, 140)}},
    {Purple, 3, 3, {&Form3Skin::ImgPplbig3, rgb(255, 255, 255), rgb(121, 139, 225)}},
    {Green, 1, 4, {&Form3Skin::ImgGrnbig1, rgb(192, 255, 192), rgb(79, 135, 72)}},
    {Green, 2, 3, {&Form3Skin::ImgGrnbig2, rgb(0, 128, 0), rgb(101, 175, 90)}},
}};

// Compares whole names, upper and lower case distinct.
bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, name) != names.end();
}

} // namespace

// Searches the lists in turn. Draw 14 is found in White's list, and draw 116 in Blue's; 0 or 117
// is in none and throws.
ColourSet startupColourSetOfDraw(int draw)
{
    for (const SetDraws& row : kDraws) {
        if (std::ranges::find(row.draws, draw) != row.draws.end()) {
            return row.set;
        }
    }
    throw std::out_of_range("a start-up colour draw is 1..116");
}

// Returns a copy of the row, or nothing when the set has no such pick. Pink with pick 3 gives the
// `ImgPnkbig2` row, while White with pick 4 gives nothing.
std::optional<StartupButtonRow> startupButtonRow(ColourSet set, int ButtonVariant)
{
    const auto found = std::ranges::find_if(kStartupButtons, [&](const StartupButtonRule& rule) {
        return rule.set == set
            && (rule.firstButton == ButtonVariant || rule.secondButton == ButtonVariant);
    });
    if (found == kStartupButtons.end()) {
        return std::nullopt;
    }
    return found->row;
}

// Answers either white or the skin's text colour unchanged. White replaces the text colour on
// certain velours, for some of them only together with a certain text colour or set.
forms::Colour startupSmallPrintColour(
    std::string_view velourName, ColourSet set, forms::Colour SkinTextColour)
{
    // These must equal the text colours in the button table exactly: the green is that of Green's
    // picks 2 and 3, the grey that of Blue's pick 4. Changing a table colour alone would switch
    // the rule off.
    constexpr forms::Colour kGreenText = rgb(0, 128, 0);
    constexpr forms::Colour kGreyText = rgb(128, 128, 128);
    // For "BCKSLVR5" two conditions apply. Blue with pick 4 has grey text and gets white; Blue
    // with pick 1 keeps its rgb(192, 255, 255); Orange gets white whatever its text colour.
    const bool white = isOneOf(velourName, {"BCKSLVR1", "BCKSLVR3"})
        || (isOneOf(velourName, {"BCKGRN2", "BCKGRN3", "BCKGRN4"}) && SkinTextColour == kGreenText)
        || (isOneOf(velourName, {"BCKBLU1", "BCKBLU2", "BCKBLU3", "BCKSLVR5"})
            && SkinTextColour == kGreyText)
        || (velourName == "BCKSLVR5" && set != Blue && set != Green);
    return white ? forms::colours::kWhite : SkinTextColour;
}

// Handles three special velour cases first and leaves the rest to the start-up rule. The first two
// need both the velour and its set, so "BCKPINK2" under another set falls through and gives the
// text colour.
forms::Colour skinSmallPrintColour(const SmallPrintInputs& inputs)
{
    // Draws 1 and 2 choose the first colour of a pair, higher draws the panel colour. The draw
    // counts only for Pink, and for Purple with pick 1.
    const bool firstHalf = inputs.draw <= 2;
    if (inputs.velourName == "BCKPINK2" && inputs.set == Pink) {
        if (inputs.ButtonVariant == 1 || inputs.ButtonVariant == 4) {
            return firstHalf ? inputs.SkinTextColour : inputs.SkinPanelColour;
        }
        return firstHalf ? inputs.SkinAccentColour : inputs.SkinPanelColour;
    }
    if (inputs.velourName == "BCKPPL2" && inputs.set == Purple) {
        if (inputs.ButtonVariant == 1) {
            return firstHalf ? inputs.SkinAccentColour : inputs.SkinPanelColour;
        }
        // The other Purple picks ignore the draw.
        return inputs.SkinTextColour;
    }
    if (isOneOf(inputs.velourName, {"BCKWHT1", "BCKWHT2", "BCKWHT3"})) {
        return inputs.TubeFrameColour;
    }
    return startupSmallPrintColour(inputs.velourName, inputs.set, inputs.SkinTextColour);
}

} // namespace corvandel::pictures
