// SPDX-License-Identifier: GPL-3.0-or-later
// The start-card cut: who cuts, when, which card, his heels, and how the play opens.

#include "engine/CardBank.h"
#include "forms/Input.h"
#include "rig/TableRig.h"
#include "rig/TableScenario.h"

#include <gtest/gtest.h>

namespace corvandel::testing {
namespace {

using common::Side;
using common::Suit;
using engine::GamePhase;
using std::chrono::milliseconds;

// The tests throw the first two of these, the ace and the 3, together with the computer's entries
// 0 and 3, the 2 and the 8. Neither hand holds the 4 or the jack of Clubs, so either can be
// scripted as the start card without appearing twice in the deck.
const std::array<int, 6> kCutPlayerCards {cardNumber(1, Suit::Spades),
    cardNumber(3, Suit::Hearts),
    cardNumber(5, Suit::Clubs),
    cardNumber(7, Suit::Diamonds),
    cardNumber(9, Suit::Spades),
    cardNumber(12, Suit::Hearts)};
// The computer keeps 5, 5, 10, K of mixed suits.
const std::array<int, 6> kCutComputerCards {cardNumber(2, Suit::Clubs),
    cardNumber(5, Suit::Hearts),
    cardNumber(5, Suit::Diamonds),
    cardNumber(8, Suit::Hearts),
    cardNumber(10, Suit::Diamonds),
    cardNumber(13, Suit::Spades)};

// One row fixes the dealer and the start card's rank; the suit is Clubs in each.
// dealerScoreAfterCut is the dealer's whole score after the cut, not a gain.
struct StartCase
{
    const char* name;
    Side dealer;
    int startRank;
    int dealerScoreAfterCut;
    const char* announcement;
};

constexpr StartCase kStarts[] {
    {"JackForThePlayerDealing", Side::Player, 11, 2, "2 Points for a Jack"},
    {"JackForTheComputerDealing", Side::Computer, 11, 2, "2 Points for a Jack"},
    {"NoJackNoPoints", Side::Player, 4, 0, ""},
};

class StartCardCutTest : public ::testing::TestWithParam<StartCase>
{ };

// Takes the table to the cut in the order dealer, scripted deck, deal, throw. The state is checked
// once before the cut and again after it, on the engine's fields and on the pictures, since the
// cut changes both.
TEST_P(StartCardCutTest, TheCutTurnsTheFirstUndealtCardAndAJackPegsTwoForTheDealer)
{
    const StartCase& row = GetParam();
    TableRig rig(41);
    TableScenario scenario(rig);
    scenario.beginWithDealer(row.dealer);
    const int start = cardNumber(row.startRank, Suit::Clubs);
    // The deck has to be scripted before shuffleAndDeal, which deals from it.
    scenario.scriptNextDeck(row.dealer, kCutPlayerCards, kCutComputerCards, start);
    scenario.shuffleAndDeal();
    scenario.throwCards(
        kCutPlayerCards[0], kCutPlayerCards[1], kCutComputerCards[0], kCutComputerCards[3]);
    const engine::EngineState& s = rig.state();
    ASSERT_EQ(s.GamePhase, GamePhase::CutStartCard);
    // The side that does not deal cuts. When the player deals, the computer cuts by itself and the
    // form takes no input; when the computer deals, the form is enabled because the engine waits
    // for the player.
    EXPECT_EQ(s.StartCardCutState,
        row.dealer == Side::Player ? engine::StartCardCutState::PCdo
                                   : engine::StartCardCutState::Playerdo);
    EXPECT_EQ(rig.form1.enabled(), row.dealer == Side::Computer);

    scenario.cutStartCard();

    EXPECT_EQ(s.GamePhase, GamePhase::PlayACard);
    EXPECT_EQ(s.StartCardRank, row.startRank);
    EXPECT_EQ(s.StartCardSuit, "Clubs");
    EXPECT_EQ(rig.table().ImgStartCard.picture(), rig.pictures.cardFace(common::CardNumber(start)));
    // The cut card shows in two places: as the start card and face up on the deck at the dealer's
    // side.
    forms::Image& dealerTop =
        row.dealer == Side::Player ? rig.table().imgDeckBackPlayer : rig.table().imgDeckBackPC;
    EXPECT_EQ(dealerTop.picture(), rig.pictures.cardFace(common::CardNumber(start)));
    EXPECT_TRUE(dealerTop.visible());
    EXPECT_FALSE(rig.table().FrameDeck.visible());
    EXPECT_FALSE(s.CuttingStartCard);
    EXPECT_EQ(s.StartCardCutState, engine::StartCardCutState::None);
    const int dealerScore = row.dealer == Side::Player ? s.PlayerScore : s.ComputerScore;
    EXPECT_EQ(dealerScore, row.dealerScoreAfterCut);
    // The row without points skips the caption, so its empty announcement is not compared.
    if (row.dealerScoreAfterCut > 0) {
        EXPECT_EQ(rig.table().LblAnnouncePts.caption(), row.announcement);
    }
    // The non-dealer leads.
    EXPECT_EQ(s.PlayTurn,
        row.dealer == Side::Player ? engine::PlayTurn::PCFirstCard
                                   : engine::PlayTurn::PlayerFirstCard);
    // The computer's kept 5, 5, 10, K with the start card, counted silently.
    const int fifteens = row.startRank == 11 ? 12 : 8;
    // With the jack, each 5 makes fifteen with the 10, the J and the K: 2 x 3 = 6 fifteens, 12
    // points. With the 4, only the 10 and the K serve: 2 x 2 = 4 fifteens, 8 points. The two 5s
    // add 2 and there is no run or flush, so the hand counts 14 or 10.
    const int pairs = 2;
    EXPECT_EQ(s.ComputerHandValue, fifteens + pairs);
}

INSTANTIATE_TEST_SUITE_P(
    StartCards, StartCardCutTest, ::testing::ValuesIn(kStarts), [](const auto& info) {
        // GoogleTest builds the test's name from this, so row names must be unique and hold only
        // letters, digits and underscores.
        return std::string(info.param.name);
    });

TEST(StartCardCutTimingTest, TheComputerCutsOnItsDrawnTickOfEightToFourteen)
{
    for (unsigned seed = 50; seed < 56; ++seed) {
        TableRig rig(seed);
        TableScenario scenario(rig);
        scenario.beginWithDealer(Side::Player);
        scenario.scriptNextDeck(
            Side::Player, kCutPlayerCards, kCutComputerCards, cardNumber(4, Suit::Clubs));
        scenario.shuffleAndDeal();
        scenario.throwCards(
            kCutPlayerCards[0], kCutPlayerCards[1], kCutComputerCards[0], kCutComputerCards[3]);
        const engine::EngineState& s = rig.state();
        // After the throw DealTick already holds the drawn tick. At 250 ms a tick, a draw of 8
        // must still show the cut phase after 1750 ms and must have cut at 2000 ms.
        const int cutTick = s.DealTick;
        ASSERT_GE(cutTick, 8);
        ASSERT_LE(cutTick, 14);
        rig.advance(milliseconds {250 * (cutTick - 1)});
        EXPECT_EQ(s.GamePhase, GamePhase::CutStartCard);
        rig.advance(milliseconds {250});
        EXPECT_EQ(s.GamePhase, GamePhase::PlayACard);
        // Whatever the spot, the card came from the undealt positions 13..52.
        bool undealt = false;
        // Six cards a side fill positions 1 to 12. The match goes by rank and suit word because
        // the state keeps the start card in that form.
        for (int position = 13; position <= 52; ++position) {
            const common::Card card =
                engine::cardFromBank(engine::cardAtPosition(s.DeckOrder, position));
            undealt = undealt
                || (card.rank.number() == s.StartCardRank
                    && common::suitWord(card.suit, false) == s.StartCardSuit);
        }
        EXPECT_TRUE(undealt);
    }
}

TEST(StartCardCutTimingTest, ThePlayersCutFallsOnTheSpotOfTheNextTick)
{
    TableRig rig(43);
    TableScenario scenario(rig);
    scenario.beginWithDealer(Side::Computer);
    scenario.scriptNextDeck(
        Side::Computer, kCutPlayerCards, kCutComputerCards, cardNumber(4, Suit::Clubs));
    scenario.shuffleAndDeal();
    scenario.throwCards(
        kCutPlayerCards[0], kCutPlayerCards[1], kCutComputerCards[0], kCutComputerCards[3]);
    // Four ticks go by without a cut: here the engine waits for the click.
    rig.advance(milliseconds {1000});
    ASSERT_TRUE(forms::click(rig.table().ImgCutCards));
    // The click only marks the cut as PlayerNow. The card is turned on the next tick, so the phase
    // has not moved yet.
    EXPECT_EQ(rig.state().StartCardCutState, engine::StartCardCutState::PlayerNow);
    EXPECT_EQ(rig.state().GamePhase, GamePhase::CutStartCard);
    // The face must be queued before the tick that draws it. A draw of 1 to 40 stands for
    // positions 13 to 52, past the 12 dealt cards, so 17 gives position 29.
    rig.random.queueFace(40, 17);
    rig.advance(milliseconds {250});
    const common::Card card =
        engine::cardFromBank(engine::cardAtPosition(rig.state().DeckOrder, 17 + 12));
    EXPECT_EQ(rig.state().StartCardRank, card.rank.number());
    EXPECT_EQ(rig.state().StartCardSuit, common::suitWord(card.suit, false));
}

} // namespace
} // namespace corvandel::testing
