// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/PulseWords.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvandel::layout {

namespace {

// Translates the pulse's enums to their words and, for targets and keeps, back again. Each enum
// has one table of pairs that serves both directions, so a spelling is written once; the public
// functions only pick the table and hand it to the two search templates.
template <typename Enum> using WordTable = std::array<std::pair<Enum, std::string_view>, 3>;

constexpr WordTable<PulseTarget> kTargets {{
    {PulseTarget::None, ""},
    {PulseTarget::LblDiscardNfoLblinfo2, "LblDiscardNfo-Lblinfo2"},
    {PulseTarget::NoAllowLblinfo2, "NoAllowLblinfo2"},
}};

constexpr WordTable<PulseKeep> kKeeps {{
    {PulseKeep::None, ""},
    {PulseKeep::KeepMSG, "KeepMSG"},
    {PulseKeep::KeepSound, "Keep-Sound"},
}};

// Has four rows, so it can't use WordTable, which is fixed at three.
constexpr std::array<std::pair<PulseState, std::string_view>, 4> kStates {{
    {PulseState::None, ""},
    {PulseState::GO, "GO"},
    {PulseState::wait, "wait"},
    {PulseState::end, "end"},
}};

constexpr WordTable<PulseDirection> kDirections {{
    {PulseDirection::None, ""},
    {PulseDirection::PLUS, "PLUS"},
    {PulseDirection::MIN, "MIN"},
}};

// The table must list each value of its enum, as the result is dereferenced without a test for the
// end. A new enum value therefore needs its row at the same time.
template <typename Table, typename Enum> std::string_view wordOf(const Table& table, Enum value)
{
    return std::ranges::find(table, value, &Table::value_type::first)->second;
}

// Compares exactly, including case. An unknown word gives an empty optional, while the word of
// None gives a real value.
template <typename Table>
auto valueOf(const Table& table, std::string_view word)
    -> std::optional<typename Table::value_type::first_type>
{
    const auto found = std::ranges::find(table, word, &Table::value_type::second);
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->first;
}

} // namespace

std::string_view pulseTargetWord(PulseTarget target)
{
    return wordOf(kTargets, target);
}

std::optional<PulseTarget> pulseTargetFromWord(std::string_view word)
{
    return valueOf(kTargets, word);
}

std::string_view pulseKeepWord(PulseKeep keep)
{
    return wordOf(kKeeps, keep);
}

std::optional<PulseKeep> pulseKeepFromWord(std::string_view word)
{
    return valueOf(kKeeps, word);
}

std::string_view pulseStateWord(PulseState state)
{
    return wordOf(kStates, state);
}

std::string_view pulseDirectionWord(PulseDirection direction)
{
    return wordOf(kDirections, direction);
}

} // namespace corvandel::layout
