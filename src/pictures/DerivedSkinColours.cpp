// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/DerivedSkinColours.h"

#include "platform/Random.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace corvandel::pictures {

namespace {

using enum ColourSet;

// Which colour a cell takes: the text (T), accent (A) or panel (P) colour, or the dark grey (G).
enum class Key
{
    T,
    A,
    P,
    G,
};

using enum Key;

constexpr forms::Colour kDarkGrey = forms::rgb(64, 64, 64);

// The button variants a row is for, 0 ending the list; all four zero means any button.
using Buttons = std::array<int, 5>;

// An empty list starts with 0 and so matches whatever button is asked for, even 0. Otherwise
// button 0 must be refused before the search, because the padding would match it: {1, 2} is stored
// as 1, 2, 0, 0, 0.
constexpr bool holdsButton(const Buttons& buttons, int button)
{
    return buttons[0] == 0 || (button != 0 && std::ranges::find(buttons, button) != buttons.end());
}

// The two keys answer the two halves of one draw; where they are equal, as in A, A, the draw does
// not change the colour.
struct HalfRule
{
    ColourSet set;
    Buttons buttons;
    Key first;
    Key second;
};

// No two rows of a set share a button, so the order of the rows does not matter. A new row must
// keep this, since the search stops at the first match.
constexpr std::array<HalfRule, 16> kTubeFrame {{
    {Blue, {1, 2}, A, A},
    {Blue, {3, 5}, A, P},
    {Blue, {4}, T, T},
    {Gold, {1, 3}, A, P},
    {Gold, {2, 4}, A, A},
    {Green, {1, 4}, A, A},
    {Green, {2, 3}, A, T},
    {Orange, {1, 2}, A, A},
    {Orange, {3}, A, P},
    {Pink, {1, 4}, P, A},
    {Pink, {2, 3}, T, T},
    {Purple, {1}, T, T},
    {Purple, {2}, A, P},
    {Purple, {3}, A, A},
    {White, {1}, G, A},
    {White, {2, 3}, G, T},
}};

constexpr std::array<HalfRule, 13> kVersionLabel {{
    {Blue, {1, 2, 3, 5}, A, P},
    {Blue, {4}, T, T},
    {Gold, {}, A, P},
    {Green, {1, 4}, P, A},
    {Green, {2, 3}, A, T},
    {Orange, {1}, A, A},
    {Orange, {2, 3}, P, A},
    {Pink, {1, 4}, P, A},
    {Pink, {2, 3}, T, T},
    {Purple, {1}, P, T},
    {Purple, {2, 3}, A, P},
    {White, {1}, P, A},
    {White, {2, 3}, T, A},
}};

// A board-label cell for the nine boards outside 2, 4 and 12: one key, with another on a few
// boards.
struct BoardCell
{
    Key key;
    Key exceptionKey = T;
    // Unused places stay 0, so board 0 must not be looked up here as if it were an exception.
    std::array<int, 4> exceptionBoards {};
};

// The group keys serve boards 2, 4 and 12, the cells serve the others; first and second are the
// halves of the draw.
struct BoardLabelRule
{
    ColourSet set;
    Buttons buttons;
    Key firstGroup;
    BoardCell firstOthers;
    Key secondGroup;
    BoardCell secondOthers;
};

// For Blue with button 3 and the second half, board 4 is in the group and gives P, board 9 is an
// exception and also gives P, and board 5 gives the cell's plain A.
constexpr std::array<BoardLabelRule, 17> kBoardLabel {{
    {Blue, {1, 2}, T, {A}, P, {A}},
    {Blue, {3}, T, {A}, P, {A, P, {6, 9, 10, 11}}},
    {Blue, {4}, A, {T}, P, {T}},
    {Blue, {5}, T, {A}, P, {A, P, {6, 9}}},
    {Gold, {1, 3}, T, {A}, P, {P, A, {5}}},
    {Gold, {2, 4}, P, {A, T, {5, 10}}, T, {A}},
    {Green, {1, 4}, P, {A}, T, {A}},
    {Green, {2, 3}, P, {A}, A, {T}},
    {Orange, {1, 2}, P, {A, T, {5, 10}}, T, {A}},
    {Orange, {3}, T, {A}, T, {P}},
    {Pink, {1, 4}, P, {A, P, {6}}, T, {A}},
    {Pink, {2, 3}, P, {T}, A, {T}},
    {Purple, {1}, P, {T}, A, {T}},
    {Purple, {2}, T, {A}, T, {P}},
    {Purple, {3}, P, {A}, T, {A}},
    {White, {1}, T, {G}, P, {A}},
    {White, {2, 3}, A, {G}, P, {T}},
}};

// A pair of the highlights panel's back colour and the announce line's colour.
struct Pair
{
    Key panel;
    Key announce;
};

// One and two are the highlight schemes, first and second the halves drawn within a scheme. A pair
// is picked whole, so the panel and the text on it always come from the same cell.
struct HighlightsRule
{
    ColourSet set;
    Buttons buttons;
    Pair oneFirst;
    Pair oneSecond;
    Pair twoFirst;
    Pair twoSecond;
};

constexpr std::array<HighlightsRule, 13> kHighlights {{
    {Blue, {1, 5}, {A, T}, {A, P}, {T, A}, {P, A}},
    {Blue, {2, 3, 4}, {T, A}, {T, P}, {A, T}, {P, T}},
    {Gold, {}, {T, A}, {T, P}, {A, T}, {P, T}},
    {Green, {1, 4}, {A, T}, {A, P}, {T, A}, {P, A}},
    {Green, {2, 3}, {P, T}, {P, A}, {T, P}, {A, P}},
    {Orange, {1, 2}, {A, T}, {A, P}, {T, A}, {P, A}},
    {Orange, {3}, {T, A}, {T, P}, {A, T}, {P, T}},
    {Pink, {1, 4}, {A, T}, {A, P}, {T, A}, {P, A}},
    {Pink, {2, 3}, {T, A}, {T, P}, {A, T}, {P, T}},
    {Purple, {}, {T, A}, {T, P}, {A, T}, {P, T}},
    {White, {1}, {T, A}, {T, A}, {A, T}, {A, T}},
    {White, {2}, {T, A}, {T, P}, {P, A}, {P, T}},
    {White, {3}, {T, A}, {T, P}, {A, T}, {P, T}},
}};

// Turns a key into the colour the current inputs hold for it. It keeps a reference, so the inputs
// must outlive it.
class Keys
{
public:
    explicit Keys(const SkinColourInputs& inputs)
        : m_inputs(inputs)
    { }

    [[nodiscard]] forms::Colour operator()(Key key) const
    {
        switch (key) {
        case T:
            return m_inputs.SkinTextColour;
        case A:
            return m_inputs.SkinAccentColour;
        case P:
            return m_inputs.SkinPanelColour;
        case G:
            return kDarkGrey;
        }
        // Reached only by a value that is none of the enumerators; the function must still return
        // a colour.
        return m_inputs.SkinAccentColour;
    }

private:
    const SkinColourInputs& m_inputs;
};

// Returns the first row for the set and button, or null when no set is applied yet or no row fits.
// The pointer leads into the table itself. Callers name the row type because it cannot be deduced
// from an array passed as a span.
template <typename Rule>
const Rule* findRule(std::span<const Rule> rules, const SkinColourInputs& inputs)
{
    if (!inputs.CurrentColourSet) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(rules, [&](const Rule& rule) {
        return rule.set == *inputs.CurrentColourSet
            && holdsButton(rule.buttons, inputs.ButtonVariant);
    });
    return found == rules.end() ? nullptr : &*found;
}

// A half: a draw 1..4, the first half being 1 or 2.
bool drawFirstHalf(platform::Random& random)
{
    return random.roll(4) <= 2;
}

bool isGroupBoard(int BoardStyle)
{
    return BoardStyle == 2 || BoardStyle == 4 || BoardStyle == 12;
}

Key boardCellKey(const BoardCell& cell, int BoardStyle)
{
    // Board 0 is ruled out first, as it would otherwise be found among the zeros that pad the
    // list.
    const bool exception = BoardStyle != 0
        && std::ranges::find(cell.exceptionBoards, BoardStyle) != cell.exceptionBoards.end();
    return exception ? cell.exceptionKey : cell.key;
}

bool isSet(const SkinColourInputs& inputs, ColourSet set)
{
    // An empty optional equals no set, so this is false before the first set is applied.
    return inputs.CurrentColourSet == set;
}

bool buttonIn(const SkinColourInputs& inputs, std::initializer_list<int> buttons)
{
    return std::ranges::find(buttons, inputs.ButtonVariant) != buttons.end();
}

bool barIn(const SkinColourInputs& inputs, std::initializer_list<int> bars)
{
    return std::ranges::find(bars, inputs.FrameBarIndex) != bars.end();
}

// The bar matters only for Purple and Green: Purple button 1 takes the text colour with bars 8, 9,
// 10 and 12, button 3 only with 8 and 9.
bool titleTakesText(const SkinColourInputs& inputs)
{
    return (isSet(inputs, Blue) && buttonIn(inputs, {4}))
        || (isSet(inputs, White) && buttonIn(inputs, {3}))
        || (isSet(inputs, Pink) && buttonIn(inputs, {2, 3}))
        || (isSet(inputs, Purple) && buttonIn(inputs, {1, 3}) && barIn(inputs, {8, 9}))
        || (isSet(inputs, Purple) && buttonIn(inputs, {1}) && barIn(inputs, {10, 12}))
        || (isSet(inputs, Green) && buttonIn(inputs, {2, 3}) && barIn(inputs, {11}));
}

} // namespace

// Starts from the previous colours and overwrites those a rule gives. Each draw is made before its
// table is searched, so the number of draws does not depend on a match: two for a board change,
// five for a full derivation. Moving a draw would change what a given random sequence produces.
DerivedSkinColours DeriveSkinColours(
    const SkinColourInputs& inputs, const DerivedSkinColours& previous, platform::Random& random)
{
    DerivedSkinColours colours = previous;
    const Keys key(inputs);

    const bool tubeFirst = drawFirstHalf(random);
    if (const HalfRule* rule = findRule<HalfRule>(kTubeFrame, inputs)) {
        colours.TubeFrameColour = key(tubeFirst ? rule->first : rule->second);
    }

    const bool boardFirst = drawFirstHalf(random);
    if (const BoardLabelRule* rule = findRule<BoardLabelRule>(kBoardLabel, inputs)) {
        const bool group = isGroupBoard(inputs.BoardStyle);
        const Key cell = boardFirst
            ? (group ? rule->firstGroup : boardCellKey(rule->firstOthers, inputs.BoardStyle))
            : (group ? rule->secondGroup : boardCellKey(rule->secondOthers, inputs.BoardStyle));
        colours.BoardLabelColour = key(cell);
    }
    // The steps up to here serve both kinds of call; the title, start, stats, version and
    // highlights colours and the scheme keep their previous values on a board change.
    if (inputs.boardOnly) {
        return colours;
    }

    colours.TitleColour = key(titleTakesText(inputs) ? T : A);

    // Accent is the default for both, and the conditions below replace it. Purple button 1 changes
    // both to text, while Purple button 3 changes only the stats colour.
    colours.StartTextColour = key(A);
    colours.StatsTextColour = key(A);
    if ((isSet(inputs, Blue) && buttonIn(inputs, {4}))
        || (isSet(inputs, White) && buttonIn(inputs, {2, 3}))
        || (isSet(inputs, Pink) && buttonIn(inputs, {2, 3}))
        || (isSet(inputs, Green) && buttonIn(inputs, {2, 3}))
        || (isSet(inputs, Purple) && buttonIn(inputs, {1}))) {
        colours.StartTextColour = key(T);
        colours.StatsTextColour = key(T);
    }
    if (isSet(inputs, Purple) && buttonIn(inputs, {3})) {
        colours.StatsTextColour = key(T);
    }

    const bool versionFirst = drawFirstHalf(random);
    if (const HalfRule* rule = findRule<HalfRule>(kVersionLabel, inputs)) {
        colours.VersionLabelColour = key(versionFirst ? rule->first : rule->second);
    }

    const int scheme = random.roll(4);
    // Rolls 2 and 3 pick scheme one, 1 and 4 scheme two, which is still an even chance. The scheme
    // name is renewed even when no row gives new highlight colours.
    const bool schemeOne = scheme == 2 || scheme == 3;
    colours.highlightsScheme = schemeOne ? "BackChoiceOne" : "BackChoiceTwo";
    const bool highlightsFirst = drawFirstHalf(random);
    if (const HighlightsRule* rule = findRule<HighlightsRule>(kHighlights, inputs)) {
        // White with button 2, a scheme roll of 4 and the second half gives twoSecond, {P, T}: a
        // panel-coloured back with text-coloured announcements.
        const Pair pair = schemeOne ? (highlightsFirst ? rule->oneFirst : rule->oneSecond)
                                    : (highlightsFirst ? rule->twoFirst : rule->twoSecond);
        colours.HighlightsPanelColour = key(pair.panel);
        colours.AnnounceColour = key(pair.announce);
    }
    return colours;
}

} // namespace corvandel::pictures
