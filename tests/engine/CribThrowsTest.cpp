// SPDX-License-Identifier: GPL-3.0-or-later
// The throws into the crib: right clicks, take-backs, Discard, the computer's throw after it.

#include "engine/TableDisplay.h"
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
using namespace forms::literals;

// The player holds A, 3, 5, 7, 9, J of mixed suits; the computer 2, 4, 6, 8, 10, Q.
const std::array<int, 6> kPlayerCards {cardNumber(1, Suit::Spades),
    cardNumber(3, Suit::Hearts),
    cardNumber(5, Suit::Clubs),
    cardNumber(7, Suit::Diamonds),
    cardNumber(9, Suit::Spades),
    cardNumber(11, Suit::Hearts)};
// No rank occurs twice among the twelve cards of the two hands, so a rank is enough to find a card
// or to tell whose it was. The array counts from 0, while the table's slots count from 1.
const std::array<int, 6> kComputerCards {cardNumber(2, Suit::Clubs),
    cardNumber(4, Suit::Clubs),
    cardNumber(6, Suit::Hearts),
    cardNumber(8, Suit::Hearts),
    cardNumber(10, Suit::Diamonds),
    cardNumber(12, Suit::Spades)};

// Gives each test its own rig and a scenario that can fix the dealer and the next deck. The tests
// then act through clicks on the form and read the results from the engine state and the table's
// pictures.
class CribThrowsTest : public ::testing::Test
{
protected:
    // Brings the table to the point where the player may throw, with known hands and the King of
    // Clubs as the last scripted card. The deck has to be scripted before the shuffle that uses
    // it. A failed ASSERT here leaves only this helper, and the calling test goes on.
    void dealWithDealer(Side dealer)
    {
        m_scenario.beginWithDealer(dealer);
        m_scenario.scriptNextDeck(
            dealer, kPlayerCards, kComputerCards, cardNumber(13, Suit::Clubs));
        m_scenario.shuffleAndDeal();
        ASSERT_EQ(m_rig.state().GamePhase, GamePhase::Discard2Cards);
    }
    // Finds the image by the rank's present slot. Use it only for a rank the player still holds
    // among the six: after Discard the ranks close up to four slots, and an absent rank gives slot
    // 0.
    forms::Image& dealt(int rank) { return m_rig.table().ImgPlyrCard[slotOfRank(rank)]; }
    int slotOfRank(int rank) const
    {
        for (int slot = 1; slot <= 6; ++slot) {
            if (m_rig.state().PlayerRanks[slot] == rank) {
                return slot;
            }
        }
        return 0;
    }

    // Members are built in the order they are declared, and the scenario is made from the rig, so
    // the rig must stay first.
    TableRig m_rig {31};
    TableScenario m_scenario {m_rig};
};

TEST_F(CribThrowsTest, ATakenBackThrowMakesRoomForAnotherAndTheCribGetsTheLastTwo)
{
    dealWithDealer(Side::Computer);
    windows::Form1Table& table = m_rig.table();
    const engine::EngineState& s = m_rig.state();
    // The faces are fetched now because dealt can't find them later: once Discard is pressed, 5
    // and 9 have left the player's ranks and the 3 belongs to a four-card hand.
    const forms::PicturePtr threeFace = dealt(3).picture();
    const forms::PicturePtr fiveFace = dealt(5).picture();
    const forms::PicturePtr nineFace = dealt(9).picture();

    ASSERT_TRUE(forms::rightClick(dealt(3)));
    // A throw records the slot, not the rank: in A, 3, 5, 7, 9, J the 3 is in slot 2 and the 9 in
    // slot 5.
    EXPECT_EQ(s.PlayerThrow1, 2);
    EXPECT_EQ(table.ImgPlyrCardPlayed[1].picture(), threeFace);
    EXPECT_EQ(table.ImgPlyrCardPlayed[1].left(), forms::Length(2320_tw));
    EXPECT_FALSE(dealt(3).visible());
    EXPECT_FALSE(table.LblDiscard.visible());

    ASSERT_TRUE(forms::rightClick(dealt(9)));
    EXPECT_EQ(s.PlayerThrow2, 5);
    // The first throw is shown in played image 1 and the second in image 4, so a click on either
    // image tells which throw to take back.
    EXPECT_EQ(table.ImgPlyrCardPlayed[4].left(), forms::Length(4840_tw));
    EXPECT_TRUE(table.LblDiscard.visible());
    EXPECT_EQ(table.LblDiscard.left(), forms::Length(3940_tw));
    // Asked to the frame's top, the prompt goes down from there to clear the thrown cards' corners.
    EXPECT_GT(table.LblDiscardNfo.top().pixels().value, forms::Length(-20_tw).pixels().value);
    EXPECT_EQ(table.LblDiscardNfo.caption(),
        "Right-Click on a Discard to change your mind and Keep the Card");

    // Taking back the first throw empties only its place. The 9 stays as second throw, and Discard
    // hides until two cards are thrown again.
    ASSERT_TRUE(forms::rightClick(table.ImgPlyrCardPlayed[1]));
    EXPECT_EQ(s.PlayerThrow1, 0);
    EXPECT_TRUE(dealt(3).visible());
    EXPECT_EQ(dealt(3).picture(), threeFace);
    EXPECT_FALSE(table.ImgPlyrCardPlayed[1].visible());
    EXPECT_FALSE(table.LblDiscard.visible());
    EXPECT_EQ(m_rig.sound.sounds.back(), "KXBHIGHRISESND");

    // The 5, in slot 3, fills the empty first place instead of going behind the 9, so the crib
    // below gets 5 and then 9.
    ASSERT_TRUE(forms::rightClick(dealt(5)));
    EXPECT_EQ(s.PlayerThrow1, 3);
    EXPECT_EQ(table.ImgPlyrCardPlayed[1].picture(), fiveFace);
    EXPECT_TRUE(table.LblDiscard.visible());

    ASSERT_TRUE(forms::click(table.LblDiscard));
    EXPECT_EQ(s.CribRanks[1], 5);
    EXPECT_EQ(s.CribRanks[2], 9);
    EXPECT_EQ(table.ImgCribCard[1].picture(), fiveFace);
    EXPECT_EQ(table.ImgCribCard[2].picture(), nineFace);
    // The four kept cards keep their order of the six: A, 3, 7, J.
    EXPECT_EQ((std::array<int, 4> {
                  s.PlayerRanks[1], s.PlayerRanks[2], s.PlayerRanks[3], s.PlayerRanks[4]}),
        (std::array<int, 4> {1, 3, 7, 11}));
    // Pictures close up together with the ranks: the 3 was in slot 2 of six and is in slot 2 of
    // four.
    EXPECT_EQ(table.ImgHandCardPlyr[2].picture(), threeFace);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_TRUE(table.ImgHandCardPlyr[slot].visible());
    }
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_FALSE(table.ImgPlyrCard[slot].visible());
    }
    EXPECT_FALSE(s.DiscardAllowed);
    // The window is disabled while the computer's throw is still to come, so no click can reach
    // the table in between.
    EXPECT_FALSE(m_rig.form1.enabled());
    // The crib pile shown belongs to the dealer: ImgCribPC here, ImgCribPyr when the player deals.
    EXPECT_TRUE(table.ImgCribPC.visible());
    EXPECT_EQ(table.ImgCribPC.left(), forms::Length(7020_tw));
}

TEST_F(CribThrowsTest, TheComputerThrowsAfterItsDelayAndTheCribIsSorted)
{
    dealWithDealer(Side::Player);
    const engine::EngineState& s = m_rig.state();
    windows::Form1Table& table = m_rig.table();
    // The J goes first and the A second, out of rank order, so the sorted crib checked below can't
    // come from the order of the clicks.
    ASSERT_TRUE(forms::rightClick(dealt(11)));
    ASSERT_TRUE(forms::rightClick(dealt(1)));
    // Fixes the opponent's answer before Discard starts its delay: index 5 is the Queen and index
    // 1 the 4.
    m_rig.opponent.throwCards(kComputerCards[5], kComputerCards[1]);
    ASSERT_TRUE(forms::click(table.LblDiscard));
    EXPECT_EQ(table.ImgCribPyr.left(), forms::Length(7020_tw));

    // Brackets the delay: the phase is unchanged after 1199 ms and has moved on by 2700 ms in
    // total.
    m_rig.advance(milliseconds {1199});
    EXPECT_EQ(s.GamePhase, GamePhase::Discard2Cards);
    m_rig.advance(milliseconds {1501});
    EXPECT_EQ(s.GamePhase, GamePhase::CutStartCard);
    // J and A from the player, Q and 4 from the computer, sorted: A, 4, J, Q.
    EXPECT_EQ((std::array<int, 4> {s.CribRanks[1], s.CribRanks[2], s.CribRanks[3], s.CribRanks[4]}),
        (std::array<int, 4> {1, 4, 11, 12}));
    EXPECT_EQ((std::array<int, 4> {
                  s.ComputerRanks[1], s.ComputerRanks[2], s.ComputerRanks[3], s.ComputerRanks[4]}),
        (std::array<int, 4> {2, 6, 8, 10}));
    // The pictures must be sorted along with the ranks: second place in the crib shows the
    // computer's 4.
    EXPECT_EQ(m_rig.pictures.cardOfPicture(table.ImgCribCard[2].picture()), kComputerCards[1]);
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_FALSE(table.ImgCompBack[slot].visible());
    }
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_TRUE(table.ImgHandCardPC[slot].visible());
        // The in-hand flags count from 0 and the picture slots from 1, hence the subtraction.
        EXPECT_TRUE(s.play.PlayerCardInHand[static_cast<std::size_t>(slot - 1)]);
        EXPECT_TRUE(s.play.ComputerCardInHand[static_cast<std::size_t>(slot - 1)]);
    }
    // The pile stood at 7020 after the player's throw and moves to 6640 once the computer's two
    // cards have joined it.
    EXPECT_EQ(table.ImgCribPyr.left(), forms::Length(6640_tw));
    EXPECT_EQ(table.ImgCribPyr.picture(), m_rig.pictures.cribPile(1, true));
}

TEST_F(CribThrowsTest, TakingBothBackBringsTheThrowPromptBackWithoutItsSound)
{
    dealWithDealer(Side::Player);
    windows::Form1Table& table = m_rig.table();
    ASSERT_TRUE(forms::rightClick(dealt(7)));
    ASSERT_TRUE(forms::rightClick(dealt(5)));
    // The second throw is taken back before the first, so this also covers a first throw left
    // alone for a moment.
    ASSERT_TRUE(forms::rightClick(table.ImgPlyrCardPlayed[4]));
    ASSERT_TRUE(forms::rightClick(table.ImgPlyrCardPlayed[1]));
    EXPECT_EQ(m_rig.state().PlayerThrow1 + m_rig.state().PlayerThrow2, 0);
    // The pair's second string carries "Keep-Sound" for this prompt, where the cancel notice of
    // another test leaves it blank.
    EXPECT_EQ(m_rig.layout.pulses.back(),
        (std::pair<std::string, std::string> {
            "Right-Click On Two Cards to Discard Them into Your Crib", "Keep-Sound"}));
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_TRUE(table.ImgPlyrCard[slot].visible());
    }
}

TEST_F(CribThrowsTest, AThirdRightClickChangesNoCard)
{
    dealWithDealer(Side::Computer);
    ASSERT_TRUE(forms::rightClick(dealt(1)));
    ASSERT_TRUE(forms::rightClick(dealt(3)));
    // The form accepts this click, so it returns true; it is the engine that ignores it, since
    // both places are taken. Slots 1 and 2 stay the throws.
    ASSERT_TRUE(forms::rightClick(dealt(5)));
    EXPECT_TRUE(dealt(5).visible());
    EXPECT_EQ(m_rig.state().PlayerThrow1, 1);
    EXPECT_EQ(m_rig.state().PlayerThrow2, 2);
}

TEST_F(CribThrowsTest, ThrowsAreRefusedBeforeTheDealEndsAndAfterTheDiscard)
{
    // No deck is scripted in this test, so it names cards by slot and does not ask for ranks.
    m_scenario.beginWithDealer(Side::Computer);
    ASSERT_TRUE(forms::click(m_rig.table().LblShuffleDeal));
    m_rig.advance(milliseconds {4000});
    // The animation runs with the window disabled.
    EXPECT_FALSE(forms::rightClick(m_rig.table().ImgPlyrCard[1]));
    EXPECT_EQ(m_rig.state().PlayerThrow1, 0);
    m_rig.advance(milliseconds {4200});
    // A Discard with one throw does nothing, even called as the online code calls it.
    ASSERT_TRUE(forms::rightClick(m_rig.table().ImgPlyrCard[2]));
    // Discard is still hidden with one throw, so the handler is called directly to reach its own
    // check for two.
    m_rig.engine.LblDiscard_Click();
    EXPECT_TRUE(m_rig.state().DiscardAllowed);
    EXPECT_FALSE(m_rig.table().TimerPCdiscard.running());
    // A left click throws nothing.
    EXPECT_TRUE(forms::click(m_rig.table().ImgPlyrCard[4]));
    EXPECT_EQ(m_rig.state().PlayerThrow2, 0);
    ASSERT_TRUE(forms::rightClick(m_rig.table().ImgPlyrCard[4]));
    ASSERT_TRUE(forms::click(m_rig.table().LblDiscard));
    // The four kept cards take no throw after Discard, and the recorded slots 2 and 4 stay as they
    // were.
    EXPECT_FALSE(forms::rightClick(m_rig.table().ImgHandCardPlyr[1]));
    EXPECT_EQ(m_rig.state().PlayerThrow1, 2);
    EXPECT_EQ(m_rig.state().PlayerThrow2, 4);
}

// The prompt over the player's cards hides no rank or suit in a corner of a card: neither the
// throw prompt beside the dealt hand and deck, nor the keep hint over the two thrown cards.
class ThrowPromptPlaceTest : public CribThrowsTest, public ::testing::WithParamInterface<Side>
{
protected:
    // Compares the prompt's plate with the corner rectangles of the cards, both in window
    // coordinates. The list must have at least eight entries, or the loop could pass with hardly
    // anything to compare. The moment is named in the messages because one test calls this twice.
    void expectPromptClearOfCards(const char* moment)
    {
        windows::Form1Table& table = m_rig.table();
        const std::vector<QRect> indices = engine::playerCardIndices(table);
        ASSERT_GE(indices.size(), 8U) << moment << ": the cards in the player's frame";
        const QRect plate = table.LblDiscardNfo.plateInWindow();
        // A null rectangle intersects nothing, so without this check a prompt that is not laid out
        // would pass the loop.
        ASSERT_FALSE(plate.isEmpty()) << moment;
        for (const QRect& index : indices) {
            EXPECT_FALSE(index.intersects(plate))
                << moment << ": the prompt \"" << table.LblDiscardNfo.caption()
                << "\" covers a card's corner";
        }
        // Keeps the prompt from clearing the cards merely by leaving the frame: its centre has to
        // stay inside.
        const QRect frame = table.FramePlayerCards.rectInWindow();
        EXPECT_TRUE(frame.contains(plate.center())) << moment << ": the prompt stays in its frame";
    }
};

// Checks two layouts in one run: six dealt cards with the throw prompt, then the 5 and the J
// thrown with the keep hint over them. The caption is compared in between to make sure the second
// measurement is of the keep hint.
TEST_P(ThrowPromptPlaceTest, ThePromptsPlateCoversNoCardsCorner)
{
    dealWithDealer(GetParam());
    expectPromptClearOfCards("the throw prompt");
    ASSERT_TRUE(forms::rightClick(dealt(5)));
    ASSERT_TRUE(forms::rightClick(dealt(11)));
    ASSERT_TRUE(m_rig.table().LblDiscard.visible());
    EXPECT_EQ(m_rig.table().LblDiscardNfo.caption(),
        "Right-Click on a Discard to change your mind and Keep the Card");
    expectPromptClearOfCards("the keep hint");
}

// Both dealers are run because the throw prompt and the crib pile differ with the side that deals.
INSTANTIATE_TEST_SUITE_P(Dealers,
    ThrowPromptPlaceTest,
    ::testing::Values(Side::Player, Side::Computer),
    [](const ::testing::TestParamInfo<Side>& info) {
        return info.param == Side::Player ? std::string("PlayerDeals")
                                          : std::string("ComputerDeals");
    });

} // namespace
} // namespace corvandel::testing
