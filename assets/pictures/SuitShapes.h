// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Outlines of the four card suits, drawn by us, for decorations, patterns and card backs.

#include <QPainterPath>
#include <QRectF>

namespace corvandel::assets {

enum class Suit
{
    Club,
    Diamond,
    Heart,
    Spade,
};

// The suit's outline filling the given box (its height; the width follows the shape).
[[nodiscard]] QPainterPath suitPath(Suit suit, const QRectF& box);

// Hearts and diamonds are the red suits.
[[nodiscard]] constexpr bool isRedSuit(Suit suit)
{
    return suit == Suit::Diamond || suit == Suit::Heart;
}

} // namespace corvandel::assets
