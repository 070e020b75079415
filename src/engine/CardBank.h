// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed facts of the 52 cards: each card number's rank text and English suit word, as the
// card faces carry them, and the card they make.

#include "common/Card.h"

#include <array>
#include <optional>
#include <string_view>

namespace corvandel::engine {

struct CardBankEntry
{
    std::string_view rankText; // "1" (Ace) .. "13" (King)
    std::string_view suitWord; // "Spades", "Diamonds", "Clubs" or "Hearts"
};

namespace detail {

constexpr std::array<std::string_view, 13> kRankTexts {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};
constexpr std::array<std::string_view, 4> kBankSuitWords {"Spades", "Diamonds", "Clubs", "Hearts"};

constexpr std::array<CardBankEntry, 52> makeCardBank()
{
    std::array<CardBankEntry, 52> bank {};
    for (std::size_t suit = 0; suit < kBankSuitWords.size(); ++suit) {
        for (std::size_t rank = 0; rank < kRankTexts.size(); ++rank) {
            bank[suit * 13 + rank] = {kRankTexts[rank], kBankSuitWords[suit]};
        }
    }
    return bank;
}

constexpr int parseRankText(std::string_view text)
{
    int number = 0;
    for (const char digit : text) {
        number = number * 10 + (digit - '0');
    }
    return number;
}

} // namespace detail

// Indexed by card number - 1.
inline constexpr std::array<CardBankEntry, 52> kCardBank = detail::makeCardBank();

constexpr const CardBankEntry& cardBankEntry(common::CardNumber number)
{
    return kCardBank[static_cast<std::size_t>(number.number() - 1)];
}

// The card a number stands for, read from its rank text and suit word.
constexpr common::Card cardFromBank(common::CardNumber number)
{
    const CardBankEntry& entry = cardBankEntry(number);
    const common::CardRank rank(detail::parseRankText(entry.rankText));
    common::Suit suit = common::Suit::Spades;
    for (std::size_t index = 0; index < detail::kBankSuitWords.size(); ++index) {
        if (detail::kBankSuitWords[index] == entry.suitWord) {
            suit = static_cast<common::Suit>(index);
        }
    }
    return common::Card {number, rank, common::valueOfRank(rank), suit};
}

// The card of a rank and suit (the bank holds each pair once).
constexpr common::Card cardOf(common::CardRank rank, common::Suit suit)
{
    for (int number = 1; number <= 52; ++number) {
        const common::Card card = cardFromBank(common::CardNumber(number));
        if (card.rank == rank && card.suit == suit) {
            return card;
        }
    }
    return cardFromBank(common::CardNumber(1));
}

} // namespace corvandel::engine
