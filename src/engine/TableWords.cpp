// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TableWords.h"

#include <array>
#include <utility>

namespace corvandel::engine {
namespace {

// Translates the table's step and turn states to their words through one constant table per enum,
// searched from the top. Game phases can also be read back from a word, using the same table, so
// both directions agree on the spelling. The returned views point at string literals and stay
// valid for the whole run. A new enumerator needs its own row, or it yields the same empty word as
// None.
template <typename Enum, std::size_t N>
std::string_view wordOf(const std::array<std::pair<Enum, std::string_view>, N>& table, Enum value)
{
    for (const auto& [entry, word] : table) {
        if (entry == value) {
            return word;
        }
    }
    // Reached only for a value without a row; the caller cannot tell this result from None.
    return {};
}

// Spellings do not always follow the enumerators, as the hyphens in "Cut-StartCard" show, so a
// word cannot be derived from its enumerator's name.
constexpr std::array<std::pair<GamePhase, std::string_view>, 9> kGamePhaseWords {{
    {GamePhase::None, ""},
    {GamePhase::LowCardDeals, "LowCardDeals"},
    {GamePhase::LblShuffleDeal, "LblShuffleDeal"},
    {GamePhase::NewDealNow, "NewDealNow"},
    {GamePhase::ShuffleDeck, "ShuffleDeck"},
    {GamePhase::Discard2Cards, "Discard2Cards"},
    {GamePhase::CutStartCard, "Cut-StartCard"},
    {GamePhase::PlayACard, "Play-A-Card"},
    {GamePhase::CountHandPoints, "CountHandPoints"},
}};

constexpr std::array<std::pair<CutForDealState, std::string_view>, 3> kCutForDealWords {{
    {CutForDealState::None, ""},
    {CutForDealState::PlayerCut, "PlayerCut"},
    {CutForDealState::CutAgain, "CutAgain"},
}};

constexpr std::array<std::pair<StartCardCutState, std::string_view>, 7> kStartCardCutWords {{
    {StartCardCutState::None, ""},
    {StartCardCutState::PCdo, "PCdo"},
    {StartCardCutState::PCnow, "PCnow"},
    {StartCardCutState::Playerdo, "Playerdo"},
    {StartCardCutState::PlayerNow, "PlayerNow"},
    {StartCardCutState::Wait4StartCard, "Wait4-Start-Card"},
    {StartCardCutState::Nobs, "Nobs"},
}};

constexpr std::array<std::pair<PlayTurn, std::string_view>, 9> kPlayTurnWords {{
    {PlayTurn::None, ""},
    {PlayTurn::PCFirstCard, "PC-First-Card"},
    {PlayTurn::PCthinkAgain, "PC-think-Again"},
    {PlayTurn::PCsaysGO, "PC-says-GO"},
    {PlayTurn::PlayerFirstCard, "Player-First-Card"},
    {PlayTurn::PlayerthinkAgain, "Player-think-Again"},
    {PlayTurn::PlayersaysGO, "Player-says-GO"},
    {PlayTurn::FirstCard, "First-Card"},
    {PlayTurn::PlayCard, "Play-Card"},
}};

// "CountHandPoints" is also a game phase's word, so a word means something only together with the
// enum it came from.
constexpr std::array<std::pair<PlayStage, std::string_view>, 4> kPlayStageWords {{
    {PlayStage::None, ""},
    {PlayStage::doAnother31, "doAnother31"},
    {PlayStage::CountHandPoints, "CountHandPoints"},
    {PlayStage::HandTotals, "HandTotals"},
}};

} // namespace

std::string_view gamePhaseWord(GamePhase phase)
{
    return wordOf(kGamePhaseWords, phase);
}

std::optional<GamePhase> gamePhaseFromWord(std::string_view word)
{
    for (const auto& [phase, phaseWord] : kGamePhaseWords) {
        // The match is exact, including case and hyphens. The empty word matches the first row and
        // gives None, which is a valid phase.
        if (phaseWord == word) {
            return phase;
        }
    }
    // An unknown word gives no value, which keeps it distinct from the empty word's None.
    return std::nullopt;
}

std::string_view cutForDealStateWord(CutForDealState state)
{
    return wordOf(kCutForDealWords, state);
}

std::string_view startCardCutStateWord(StartCardCutState state)
{
    return wordOf(kStartCardCutWords, state);
}

std::string_view playTurnWord(PlayTurn turn)
{
    return wordOf(kPlayTurnWords, turn);
}

std::string_view playStageWord(PlayStage stage)
{
    return wordOf(kPlayStageWords, stage);
}

} // namespace corvandel::engine
