// SPDX-License-Identifier: GPL-3.0-or-later
#include "rig/TableScenario.h"

#include "engine/CardBank.h"
#include "forms/Input.h"
#include "rig/TableRig.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace corvandel::testing {
namespace {

using common::Side;
using std::chrono::milliseconds;

// Brings the table to a chosen position with clicks, and steers chance by queueing the draws the
// engine will make next. The calls follow the course of a deal: scriptNextDeck has to come before
// shuffleAndDeal, whose shuffle uses up the queue, and throwCards and cutStartCard follow. Each
// step also advances the virtual clock so that the table's timers can do their part. Deck
// positions count from 1: the two hands take 1 to 12, which puts the start card at 13.
constexpr int kStartCardPosition = 13;

int valueAt(const engine::EngineState& s, int position)
{
    return s.deckTables.DeckValue(engine::cardAtPosition(s.DeckOrder, position)).number();
}

} // namespace

int cardNumber(int rank, common::Suit suit)
{
    return engine::cardOf(common::CardRank(rank), suit).number.number();
}

TableScenario::TableScenario(TableRig& rig)
    : m_rig(rig)
{ }

void TableScenario::beginWithDealer(Side dealer)
{
    m_rig.engine.LblBegin_Click();
    for (int attempt = 0; attempt < 50; ++attempt) {
        m_rig.advance(milliseconds {5000});
        const engine::EngineState& s = m_rig.state();
        const int computerValue = valueAt(s, s.ComputerCutPosition);
        // The lower value deals. Nothing is below a computer value of 1 or above one of 10, so in
        // those cases the wanted dealer cannot come from this cut, and a tie is sought instead to
        // have it repeated.
        const bool possible = dealer == Side::Player ? computerValue > 1 : computerValue < 10;
        for (int tick = 0; tick < 400; ++tick) {
            // The player's position changes as the clock runs and s is a reference, so the value
            // is read anew at each tick.
            const int playerValue = valueAt(s, s.PlayerCutPosition);
            const bool wanted =
                dealer == Side::Player ? playerValue < computerValue : playerValue > computerValue;
            const bool tie = playerValue == computerValue;
            // The computer's own position is left out even when a tie is wanted: the tie has to
            // come from another card of equal value.
            if (s.PlayerCutPosition != s.ComputerCutPosition && (possible ? wanted : tie)) {
                break;
            }
            m_rig.advance(milliseconds {250});
        }
        forms::click(m_rig.table().ImgCutCards);
        if (m_rig.state().GamePhase == engine::GamePhase::LblShuffleDeal) {
            // Reached when the 400 ticks passed without a suitable position and the click then
            // settled the cut the other way.
            if (m_rig.state().Dealer != dealer) {
                throw std::logic_error("the cut gave the other dealer");
            }
            return;
        }
        // A tie: the cut starts over 2.5 s later; the computer cuts 5 s after that.
        m_rig.advance(milliseconds {2500});
    }
    throw std::logic_error("no cut gave the wanted dealer");
}

void TableScenario::scriptNextDeck(Side dealer,
    const std::array<int, 6>& playerCards,
    const std::array<int, 6>& computerCards,
    int start)
{
    const bool playerDeals = dealer == Side::Player;
    // Entry 0 stays unused so that indexes equal deck positions. A 0 elsewhere marks a position
    // not yet filled, which no card number can be mistaken for.
    std::array<int, 53> order {};
    for (std::size_t k = 1; k <= 6; ++k) {
        const int nonDealerCard = playerDeals ? computerCards[k - 1] : playerCards[k - 1];
        const int dealerCard = playerDeals ? playerCards[k - 1] : computerCards[k - 1];
        // Cards alternate from the non-dealer: the third card of each hand goes to position 5 for
        // the non-dealer and 6 for the dealer.
        order[2 * k - 1] = nonDealerCard;
        order[2 * k] = dealerCard;
    }
    order[kStartCardPosition] = start;
    std::vector<int> rest;
    for (int card = 1; card <= 52; ++card) {
        if (std::find(order.begin(), order.end(), card) == order.end()) {
            rest.push_back(card);
        }
    }
    // Thirteen different cards leave 39. A card named twice leaves 40, and the remaining positions
    // could not take them all.
    if (rest.size() != 52 - 13) {
        throw std::logic_error("a scripted deal names a card twice");
    }
    std::size_t next = 0;
    for (int position = 1; position <= 52; ++position) {
        if (order[static_cast<std::size_t>(position)] == 0) {
            order[static_cast<std::size_t>(position)] = rest[next++];
        }
    }
    // The shuffle draws each position's card from the cards not yet placed, in ascending order.
    std::vector<int> unplaced;
    for (int card = 1; card <= 52; ++card) {
        unplaced.push_back(card);
    }
    for (int position = 1; position <= 52; ++position) {
        const auto found =
            std::find(unplaced.begin(), unplaced.end(), order[static_cast<std::size_t>(position)]);
        // The face is the card's place among those still unplaced. If the order starts 5, 9, the
        // first draw is face 5 of 52; with 5 gone, card 9 is face 8 of 51.
        const int face = static_cast<int>(found - unplaced.begin()) + 1;
        m_rig.random.queueFace(static_cast<int>(unplaced.size()), face);
        // Erased only after the draw is queued, because the die's size still counts this card.
        unplaced.erase(found);
    }
}

void TableScenario::shuffleAndDeal()
{
    forms::click(m_rig.table().LblShuffleDeal);
    m_rig.advance(milliseconds {8200});
}

void TableScenario::throwCards(
    int playerFirst, int playerSecond, int computerFirst, int computerSecond)
{
    windows::Form1Table& table = m_rig.table();
    // Both cards must be in the dealt hand, since playerSlotOf gives 0 for a card it does not
    // find.
    forms::rightClick(table.ImgPlyrCard[playerSlotOf(playerFirst)]);
    forms::rightClick(table.ImgPlyrCard[playerSlotOf(playerSecond)]);
    // Queued before the click and the clock steps, so that the script is there when the computer
    // is asked for its throw.
    m_rig.opponent.throwCards(computerFirst, computerSecond);
    forms::click(table.LblDiscard);
    // Waits at most 20 steps of 300 ms, 6 s in all, and returns without an error if the cut phase
    // has not come by then.
    for (int step = 0; step < 20 && m_rig.state().GamePhase != engine::GamePhase::CutStartCard;
         ++step) {
        m_rig.advance(milliseconds {300});
    }
}

void TableScenario::cutStartCard()
{
    const engine::EngineState& s = m_rig.state();
    if (s.StartCardCutState == engine::StartCardCutState::Playerdo) {
        // The fanned deck shows at the highlight's first tick.
        for (int tick = 0; tick < 4 && !m_rig.table().ImgCutCards.receivesInput(); ++tick) {
            m_rig.advance(milliseconds {250});
        }
        forms::click(m_rig.table().ImgCutCards);
        // Queued after the click and just before the clock moves, so that the draw is next in line
        // for the coming tick.
        m_rig.random.queueFace(40, 1);
        m_rig.advance(milliseconds {250});
        return;
    }
    // The computer cuts on its DealTick-th highlight tick: every one of them stands on spot 1.
    const int ticks = s.DealTick - s.StartCutTicks;
    for (int tick = 0; tick < ticks; ++tick) {
        m_rig.random.queueFace(40, 1);
    }
    m_rig.advance(milliseconds {250 * ticks});
}

int TableScenario::playerSlotOf(int number) const
{
    const engine::EngineState& s = m_rig.state();
    const common::Card card = engine::cardFromBank(common::CardNumber(number));
    for (int slot = 1; slot <= 6; ++slot) {
        // The state holds suits as words, so the card's suit is turned into its word before
        // comparing.
        if (s.PlayerRanks[slot] == card.rank.number()
            && s.PlayerSuits[slot] == common::suitWord(card.suit, false)) {
            return slot;
        }
    }
    return 0;
}

} // namespace corvandel::testing
