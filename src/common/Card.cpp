// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Card.h"

#include <array>

namespace corvandel::common {
namespace {

// Gives suits and ranks their English or French words and reads suit words back. The tables run in
// parallel: suit words follow the order of the Suit enumerators and rank names start at the Ace,
// so an entry moved in one table alone gives wrong words.
constexpr std::array<std::string_view, 4> kEnglishSuitWords {
    "Spades", "Diamonds", "Clubs", "Hearts"};
constexpr std::array<std::string_view, 4> kFrenchSuitWords {
    "Piques", "Carreaux", "Trefles", "Coeurs"};

constexpr std::array<std::string_view, 13> kEnglishRankNames {
    "Ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Jack", "Queen", "King"};
constexpr std::array<std::string_view, 13> kFrenchRankNames {
    "As", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Valet", "Dame", "Roi"};

} // namespace

std::string_view suitWord(Suit suit, bool french)
{
    const auto index = static_cast<std::size_t>(suit);
    return french ? kFrenchSuitWords[index] : kEnglishSuitWords[index];
}

std::optional<Suit> suitFromWord(std::string_view word)
{
    for (std::size_t index = 0; index < kEnglishSuitWords.size(); ++index) {
        // Both languages share the index: "Clubs" and "Trefles" each match at 2, which is
        // Suit::Clubs.
        if (word == kEnglishSuitWords[index] || word == kFrenchSuitWords[index]) {
            return static_cast<Suit>(index);
        }
    }
    return std::nullopt;
}

std::string_view rankName(CardRank rank, bool french)
{
    // Ranks count from 1 and the tables from 0: a Queen, 12, reads entry 11.
    const auto index = static_cast<std::size_t>(rank.number() - 1);
    return french ? kFrenchRankNames[index] : kEnglishRankNames[index];
}

} // namespace corvandel::common
