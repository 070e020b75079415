// SPDX-License-Identifier: GPL-3.0-or-later
// The play on the table: cards laid by double clicks and by the computer, what each event scores,
// how it is announced and shown, GO and the last card, and the turn handed on.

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

class PlayPeggingTest : public ::testing::Test
{
protected:
    // The computer deals, so the player leads; no jack is turned.
    void deal(const std::array<int, 6>& player,
        const std::array<int, 6>& computer,
        int start,
        std::array<int, 2> playerThrows,
        std::array<int, 2> computerThrows)
    {
        m_scenario.beginWithDealer(Side::Computer);
        m_scenario.scriptNextDeck(Side::Computer, player, computer, start);
        m_scenario.shuffleAndDeal();
        m_scenario.throwCards(
            playerThrows[0], playerThrows[1], computerThrows[0], computerThrows[1]);
        m_scenario.cutStartCard();
        ASSERT_EQ(m_rig.state().GamePhase, GamePhase::PlayACard);
        waitForPlayersTurn();
    }
    // Time passes until the player may lay a card.
    void waitForPlayersTurn()
    {
        for (int step = 0; step < 100 && !playersTurn(); ++step) {
            m_rig.advance(milliseconds {100});
        }
        ASSERT_TRUE(playersTurn());
    }
    bool playersTurn() const
    {
        return m_rig.form1.enabled() && m_rig.table().FramePlayerCards.enabled()
            && m_rig.state().PlayTurn != engine::PlayTurn::PlayerFirstCard;
    }
    // The player double-clicks his card of this rank.
    void lay(int rank)
    {
        const engine::EngineState& s = m_rig.state();
        for (int slot = 1; slot <= 4; ++slot) {
            if (s.PlayerRanks[slot] == rank && m_rig.table().ImgHandCardPlyr[slot].visible()) {
                ASSERT_TRUE(forms::doubleClick(m_rig.table().ImgHandCardPlyr[slot]));
                return;
            }
        }
        FAIL() << "the player holds no " << rank;
    }
    // Time passes until the computer side has laid its next card.
    void computerLays(int rank)
    {
        m_rig.opponent.layRank(rank);
        const int before = m_rig.state().play.ComputerCardsPlayed;
        for (int step = 0; step < 100 && m_rig.state().play.ComputerCardsPlayed == before; ++step) {
            m_rig.advance(milliseconds {100});
        }
        ASSERT_EQ(m_rig.state().play.ComputerCardsPlayed, before + 1);
    }

    TableRig m_rig {71};
    TableScenario m_scenario {m_rig};
};

TEST_F(PlayPeggingTest, FourSixFiveMakesFifteenAndARunForFive)
{
    deal({cardNumber(4, Suit::Spades),
             cardNumber(5, Suit::Clubs),
             cardNumber(7, Suit::Spades),
             cardNumber(7, Suit::Hearts),
             cardNumber(13, Suit::Diamonds),
             cardNumber(12, Suit::Spades)},
        {cardNumber(6, Suit::Diamonds),
            cardNumber(7, Suit::Clubs),
            cardNumber(7, Suit::Diamonds),
            cardNumber(9, Suit::Hearts),
            cardNumber(11, Suit::Clubs),
            cardNumber(2, Suit::Spades)},
        cardNumber(3, Suit::Hearts),
        {cardNumber(13, Suit::Diamonds), cardNumber(12, Suit::Spades)},
        {cardNumber(11, Suit::Clubs), cardNumber(2, Suit::Spades)});
    const engine::EngineState& s = m_rig.state();
    windows::Form1Table& table = m_rig.table();

    lay(4);
    EXPECT_EQ(s.play.PlayCount, 4);
    EXPECT_EQ(table.LblAnnouncePts.caption(), "4");
    EXPECT_EQ(table.LblAnnounceName.caption(), "Player announces");
    EXPECT_EQ(table.ImgPlyrCardPlayed[1].left(), forms::Length(3560_tw));
    EXPECT_FALSE(m_rig.form1.enabled());
    EXPECT_EQ(s.PlayTurn, engine::PlayTurn::PCFirstCard);
    EXPECT_TRUE(table.LblGOPC.visible());
    EXPECT_EQ(table.LblGOPC.caption(), "Playing");

    computerLays(6);
    EXPECT_EQ(s.play.PlayCount, 10);
    EXPECT_EQ(table.LblAnnounceName.caption(), "Computer announces");
    EXPECT_EQ(table.ImgCompCardPlayed[1].left(), forms::Length(3560_tw));
    // A count of ten shows its two digits at 120 and 1320.
    EXPECT_EQ(table.ImgPts311.picture(), m_rig.pictures.countDigit(1));
    EXPECT_EQ(table.ImgPts311.left(), forms::Length(120_tw));
    EXPECT_EQ(table.ImgPts312.picture(), m_rig.pictures.countDigit(0));
    EXPECT_EQ(table.ImgPts312.left(), forms::Length(1320_tw));
    EXPECT_TRUE(table.ImgPts312.visible());
    EXPECT_TRUE(m_rig.form1.enabled());

    lay(5);
    EXPECT_EQ(s.play.PlayCount, 15);
    EXPECT_EQ(s.PlayerScore, 5);
    EXPECT_EQ(table.LblAnnouncePts.caption(), "15 For 5 Points");
    EXPECT_EQ(table.ImgPlyrCardPlayed[1].left(), forms::Length(3000_tw));
    EXPECT_EQ(table.ImgPlyrCardPlayed[2].left(), forms::Length(3840_tw));
    EXPECT_EQ(m_rig.sound.sounds.back(), "KXBSPASS2");
    EXPECT_EQ(table.LblOnBoardPtsPyr.caption(), "5");
}

TEST_F(PlayPeggingTest, FourSevensScoreTwoSixAndTwelveAndTheEighthCardTakesTheLast)
{
    deal({cardNumber(7, Suit::Spades),
             cardNumber(7, Suit::Hearts),
             cardNumber(1, Suit::Spades),
             cardNumber(2, Suit::Spades),
             cardNumber(13, Suit::Diamonds),
             cardNumber(12, Suit::Spades)},
        {cardNumber(7, Suit::Clubs),
            cardNumber(7, Suit::Diamonds),
            cardNumber(3, Suit::Diamonds),
            cardNumber(4, Suit::Diamonds),
            cardNumber(11, Suit::Clubs),
            cardNumber(9, Suit::Hearts)},
        cardNumber(10, Suit::Hearts),
        {cardNumber(13, Suit::Diamonds), cardNumber(12, Suit::Spades)},
        {cardNumber(11, Suit::Clubs), cardNumber(9, Suit::Hearts)});
    const engine::EngineState& s = m_rig.state();
    windows::Form1Table& table = m_rig.table();

    lay(7);
    computerLays(7);
    EXPECT_EQ(s.ComputerScore, 2);
    waitForPlayersTurn();
    lay(7);
    EXPECT_EQ(s.PlayerScore, 6);
    EXPECT_EQ(table.LblAnnouncePts.caption(), "21 For 6 Points");
    computerLays(7);
    EXPECT_EQ(s.ComputerScore, 14);
    EXPECT_EQ(s.play.PlayCount, 28);
    EXPECT_EQ(table.LblAnnouncePts.caption(), "28 For 12 Points");

    // The ace takes the count to 29; the computer's 3 and 4 do not fit: it says GO.
    waitForPlayersTurn();
    lay(1);
    m_rig.opponent.layRank(0);
    for (int step = 0; step < 50 && !s.play.ComputerGo; ++step) {
        m_rig.advance(milliseconds {100});
    }
    ASSERT_TRUE(s.play.ComputerGo);
    EXPECT_EQ(table.LblAnnouncePts.caption(), "GO");
    EXPECT_TRUE(table.LblGOPC.visible());
    EXPECT_EQ(table.LblGOPC.caption(), "GO");

    // The player's 2 still fits: 31 for 2, and the count starts again.
    waitForPlayersTurn();
    EXPECT_FALSE(table.LblGOPC.visible());
    EXPECT_EQ(table.LblGOPlyr.caption(), "Play");
    lay(2);
    EXPECT_EQ(s.PlayerScore, 8);
    EXPECT_EQ(table.LblAnnouncePts.caption(), "31 For 2 Points");
    EXPECT_EQ(s.play.PlayCount, 0);
    EXPECT_EQ(s.PlayStage, engine::PlayStage::doAnother31);
    EXPECT_EQ(m_rig.sound.sounds.back(), "KXBOOR3");

    // The computer, which did not lay the last card, leads the new count with its 3; the player
    // has no card left, so his GO comes by itself, and the computer's 4 is the eighth card.
    computerLays(3);
    EXPECT_EQ(table.ImgPlyrCardPlayed[1].picture(), m_rig.pictures.cardBack(1));
    computerLays(4);
    EXPECT_EQ(s.ComputerScore, 15);
    EXPECT_EQ(table.LblAnnouncePts.caption(), "1 Point for a GO");
    EXPECT_EQ(s.PlayStage, engine::PlayStage::CountHandPoints);
    for (int step = 0; step < 50 && s.GamePhase != GamePhase::CountHandPoints; ++step) {
        m_rig.advance(milliseconds {100});
    }
    EXPECT_EQ(s.GamePhase, GamePhase::CountHandPoints);
    EXPECT_EQ(s.PlayStage, engine::PlayStage::HandTotals);
}

TEST_F(PlayPeggingTest, ACardPastThirtyOneIsRefusedAndTheWindowStaysUsable)
{
    deal({cardNumber(10, Suit::Spades),
             cardNumber(12, Suit::Hearts),
             cardNumber(13, Suit::Spades),
             cardNumber(1, Suit::Spades),
             cardNumber(9, Suit::Diamonds),
             cardNumber(2, Suit::Clubs)},
        {cardNumber(10, Suit::Clubs),
            cardNumber(3, Suit::Diamonds),
            cardNumber(4, Suit::Diamonds),
            cardNumber(5, Suit::Diamonds),
            cardNumber(6, Suit::Clubs),
            cardNumber(8, Suit::Hearts)},
        cardNumber(7, Suit::Hearts),
        {cardNumber(9, Suit::Diamonds), cardNumber(2, Suit::Clubs)},
        {cardNumber(6, Suit::Clubs), cardNumber(8, Suit::Hearts)});
    const engine::EngineState& s = m_rig.state();
    lay(10);
    computerLays(10);
    waitForPlayersTurn();
    lay(12);
    EXPECT_EQ(s.play.PlayCount, 30);
    // The computer's 3, 4 and 5 do not fit: GO, and the player plays on.
    m_rig.opponent.layRank(0);
    waitForPlayersTurn();
    ASSERT_TRUE(s.play.ComputerGo);
    // 30 + 10 passes 31: refused without a change, and a prompt kept pulsing goes on; the window
    // takes the next click.
    m_rig.layout.pulseKeep = "KeepMSG";
    lay(13);
    EXPECT_EQ(m_rig.layout.pulseKeep, "KeepMSG");
    EXPECT_EQ(s.play.PlayerCardsPlayed, 2);
    EXPECT_EQ(s.play.PlayCount, 30);
    EXPECT_TRUE(m_rig.form1.enabled());
    EXPECT_TRUE(m_rig.table().ImgHandCardPlyr[4].visible());
    lay(1);
    EXPECT_EQ(s.play.PlayerCardsPlayed, 3);
    EXPECT_EQ(m_rig.table().LblAnnouncePts.caption(), "31 For 2 Points");
    EXPECT_EQ(m_rig.layout.pulseKeep, "");
}

// The SAY GO button shows at no step, but its click applies the GO that is due as the play's
// dispatcher does, once, and does nothing while no GO is due.
TEST_F(PlayPeggingTest, SayGoAppliesTheDueGoOnceAndNothingElse)
{
    const engine::EngineState& s = m_rig.state();
    windows::Form1Table& table = m_rig.table();
    deal({cardNumber(13, Suit::Spades),
             cardNumber(12, Suit::Spades),
             cardNumber(11, Suit::Spades),
             cardNumber(10, Suit::Spades),
             cardNumber(2, Suit::Hearts),
             cardNumber(3, Suit::Hearts)},
        {cardNumber(9, Suit::Diamonds),
            cardNumber(8, Suit::Diamonds),
            cardNumber(7, Suit::Diamonds),
            cardNumber(6, Suit::Diamonds),
            cardNumber(1, Suit::Clubs),
            cardNumber(4, Suit::Clubs)},
        cardNumber(5, Suit::Clubs),
        {cardNumber(2, Suit::Hearts), cardNumber(3, Suit::Hearts)},
        {cardNumber(1, Suit::Clubs), cardNumber(4, Suit::Clubs)});
    EXPECT_FALSE(table.LblPyrSayGo.visible());
    table.LblPyrSayGo.performClick();
    EXPECT_EQ(s.play.PlayCount, 0) << "a click with no GO due changed the play";

    lay(13);
    computerLays(9);
    waitForPlayersTurn();
    lay(12);
    // 29: the computer's 8, 7 and 6 do not fit, nor the player's jack and ten.
    m_rig.opponent.layRank(0);
    for (int step = 0; step < 100 && s.PlayTurn != engine::PlayTurn::PlayersaysGO; ++step) {
        m_rig.advance(milliseconds {50});
    }
    ASSERT_EQ(s.PlayTurn, engine::PlayTurn::PlayersaysGO);
    const int playerBefore = s.PlayerScore;

    table.LblPyrSayGo.performClick();

    EXPECT_NE(s.PlayTurn, engine::PlayTurn::PlayersaysGO);
    EXPECT_EQ(s.PlayerScore, playerBefore + 1) << "the last card's point";
    EXPECT_EQ(s.play.PlayCount, 0);
    // The dispatcher's tick that was due finds no GO left to apply.
    m_rig.advance(milliseconds {3000});
    EXPECT_EQ(s.PlayerScore, playerBefore + 1);
}

} // namespace
} // namespace corvandel::testing
