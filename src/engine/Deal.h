// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shuffle and deal: the Shuffle button of the first deal, the shuffle (or, online, the dealer's
// order), six cards to each side, and the deal animation that ends by opening the throws.

namespace corvandel::engine {

struct TableContext;

class Deal
{
public:
    explicit Deal(TableContext& context);
    Deal(const Deal&) = delete;
    Deal& operator=(const Deal&) = delete;

    // The Shuffle button.
    void LblShuffleDeal_Click();
    void ShuffleAndDeal();
    void onTimerDeal();
    // Sorts the player's six cards by rank, their pictures with them.
    void SortPlayerHand();

private:
    // Online, "Get-Deck": the dealer's received order becomes the deck; false without a fresh one.
    bool takeReceivedOrder();
    void dealHands();
    void sortComputerHand();
    void endAnimation();

    TableContext& m_context;
};

} // namespace corvandel::engine
