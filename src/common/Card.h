// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A playing card as the game holds it: its deck number, rank, counting value and suit, with the
// rank and suit words of both languages.

#include <cassert>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace corvandel::common {

// A card of the deck, 1..52: 1-13 Spades, 14-26 Diamonds, 27-39 Clubs, 40-52 Hearts, each from
// Ace to King. It indexes the deck tables and the 52 card faces.
class CardNumber
{
public:
    constexpr explicit CardNumber(int number)
        : m_number(number)
    {
        assert(isValid(number));
    }
    static constexpr bool isValid(int number) { return number >= 1 && number <= 52; }
    static constexpr std::optional<CardNumber> from(int number)
    {
        if (!isValid(number)) {
            return std::nullopt;
        }
        return CardNumber(number);
    }

    constexpr int number() const { return m_number; }
    constexpr auto operator<=>(const CardNumber&) const = default;

private:
    int m_number;
};

// 1..13: Ace 1, Jack 11, Queen 12, King 13. Pairs, runs and sorting use it.
class CardRank
{
public:
    constexpr explicit CardRank(int number)
        : m_number(number)
    {
        assert(isValid(number));
    }
    static constexpr bool isValid(int number) { return number >= 1 && number <= 13; }
    static constexpr std::optional<CardRank> from(int number)
    {
        if (!isValid(number)) {
            return std::nullopt;
        }
        return CardRank(number);
    }

    constexpr int number() const { return m_number; }
    constexpr auto operator<=>(const CardRank&) const = default;

private:
    int m_number;
};

// 1..10: the rank capped at 10. Fifteens, the limit of 31 and the cut for deal use it.
class CardValue
{
public:
    constexpr explicit CardValue(int number)
        : m_number(number)
    {
        assert(isValid(number));
    }
    static constexpr bool isValid(int number) { return number >= 1 && number <= 10; }
    static constexpr std::optional<CardValue> from(int number)
    {
        if (!isValid(number)) {
            return std::nullopt;
        }
        return CardValue(number);
    }

    constexpr int number() const { return m_number; }
    constexpr auto operator<=>(const CardValue&) const = default;

private:
    int m_number;
};

constexpr CardValue valueOfRank(CardRank rank)
{
    return CardValue(rank.number() > 10 ? 10 : rank.number());
}

enum class Suit : std::uint8_t
{
    Spades,
    Diamonds,
    Clubs,
    Hearts
};

// The suit word of a language: "Spades" or "Piques", "Diamonds" or "Carreaux", "Clubs" or
// "Trefles", "Hearts" or "Coeurs" (no accents).
std::string_view suitWord(Suit suit, bool french);
// Reads a suit word of either language, exactly spelled; none for any other word.
std::optional<Suit> suitFromWord(std::string_view word);

// The rank word of a language: "Ace", "2".."10", "Jack", "Queen", "King" or "As", "Valet",
// "Dame", "Roi".
std::string_view rankName(CardRank rank, bool french);

// One card with everything the rules read of it.
struct Card
{
    CardNumber number;
    CardRank rank;
    CardValue value;
    Suit suit;

    constexpr bool operator==(const Card&) const = default;
};

} // namespace corvandel::common
