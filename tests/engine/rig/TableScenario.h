// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets up a deal a test wants through the table's own controls: the cut clicked so that a chosen
// side deals, the deck order scripted so that each side gets chosen cards and a chosen start card.

#include "common/Card.h"
#include "common/Side.h"

#include <array>

namespace corvandel::testing {

class TableRig;

// A card number from its rank and suit.
int cardNumber(int rank, common::Suit suit);

class TableScenario
{
public:
    explicit TableScenario(TableRig& rig);

    // BEGIN, then the player's cut clicked when its card makes `dealer` the first dealer.
    void beginWithDealer(common::Side dealer);
    // The next shuffle, dealt by `dealer`, deals these card numbers (each side's in deal order)
    // and leaves `start` as the first undealt card, which a cut at the first spot turns.
    void scriptNextDeck(common::Side dealer,
        const std::array<int, 6>& playerCards,
        const std::array<int, 6>& computerCards,
        int start);
    // Shuffle clicked (the first deal) and the deal animation run to its end.
    void shuffleAndDeal();
    // The player's two throws (card numbers) by right clicks and Discard, and the computer's two
    // (scripted), then time until the start-card cut is prepared.
    void throwCards(int playerFirst, int playerSecond, int computerFirst, int computerSecond);
    // The start card cut at the first spot, by whichever side cuts.
    void cutStartCard();
    // The hand slot of a card the player holds, 0 when he does not.
    int playerSlotOf(int number) const;

private:
    TableRig& m_rig;
};

} // namespace corvandel::testing
