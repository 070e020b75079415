// SPDX-License-Identifier: GPL-3.0-or-later
// The cut for the first deal: its timeline, the tie that cuts again, the lower value that deals,
// and the pegs at their start places.

#include "engine/CardBank.h"
#include "forms/Input.h"
#include "rig/TableRig.h"
#include "rig/TableScenario.h"

#include <gtest/gtest.h>

namespace corvandel::testing {
namespace {

using common::Side;
using engine::GamePhase;
using std::chrono::milliseconds;
using namespace forms::literals;

// Plays the cut for the first deal on a TableRig, where each test steps time forward with advance
// and checks the table at chosen moments. A click on LblBegin starts the cut, two steps of 2500 ms
// bring the computer's card, and a click on ImgCutCards takes the player's card while
// PlayerCutPosition moves on with time. The two card values, read here through the deck order,
// decide between another cut and a dealer. The parameterised tests let TableScenario play the cut
// through to a wanted dealer and then check what the table shows.
int valueAt(const engine::EngineState& s, int position)
{
    return s.deckTables.DeckValue(engine::cardAtPosition(s.DeckOrder, position)).number();
}

// The form stays disabled after the first 2500 ms, when only the highlight timer runs, and is
// enabled again once the computer's card lies open, so the player's click can't come before the
// computer's cut.
TEST(CutForDealTest, TheHighlightStartsAfterOneTickAndTheComputerCutsAfterTwo)
{
    TableRig rig(2);
    rig.engine.LblBegin_Click();
    EXPECT_EQ(rig.state().GamePhase, GamePhase::LowCardDeals);
    EXPECT_EQ(rig.table().Lblinfo2.caption(),
        "Players will now Cut the Cards - Low Card Deals First and Gets First Crib - PC Cuts the "
        "First Card");
    EXPECT_FALSE(rig.table().ShapeCutCards.visible());

    rig.advance(milliseconds {2500});
    EXPECT_TRUE(rig.table().TimerCutCardsHilite.running());
    EXPECT_FALSE(rig.state().ComputerCutDone);
    EXPECT_FALSE(rig.form1.enabled());

    rig.advance(milliseconds {2500});
    const engine::EngineState& s = rig.state();
    ASSERT_TRUE(s.ComputerCutDone);
    // The expected card is looked up from the order and the stored position, so the test holds
    // whichever card seed 2 brings.
    const common::CardNumber cut = engine::cardAtPosition(s.DeckOrder, s.ComputerCutPosition);
    EXPECT_EQ(rig.table().ImgCribCard[1].picture(), rig.pictures.cardFace(cut));
    // ComputerCutValue is text, so the number is turned into a string before the two are compared.
    EXPECT_EQ(s.ComputerCutValue, std::to_string(s.deckTables.DeckValue(cut).number()));
    EXPECT_EQ(rig.table().ImgCribCard[1].toolTipText(), "PC Cut a " + s.ComputerCutName);
    EXPECT_EQ(rig.table().FrameDeck.width(), forms::Length(211_px));
    EXPECT_TRUE(rig.form1.enabled());
    EXPECT_TRUE(rig.table().ImgCutCards.enabled());
    EXPECT_EQ(rig.layout.pulses.back().second, "KeepMSG");
}

TEST(CutForDealTest, EqualValuesCutAgainFromANewOrder)
{
    TableRig rig(3);
    rig.engine.LblBegin_Click();
    rig.advance(milliseconds {5000});
    const engine::EngineState& s = rig.state();
    const int computerValue = valueAt(s, s.ComputerCutPosition);
    // Waits for a card that ties, for at most 400 steps of 250 ms, which is 100 seconds of table
    // time. The reference s follows the engine's state, so each pass sees the position of that
    // moment.
    for (int tick = 0; tick < 400; ++tick) {
        // The positions must differ too. On the computer's own position the values are equal of
        // course, but a click there takes another card, which need not tie.
        if (s.PlayerCutPosition != s.ComputerCutPosition
            && valueAt(s, s.PlayerCutPosition) == computerValue) {
            break;
        }
        rig.advance(milliseconds {250});
    }
    // This has to be a copy: s follows the state, and the order in it is replaced before the
    // comparison further down.
    const engine::DeckOrder firstOrder = s.DeckOrder;
    ASSERT_TRUE(forms::click(rig.table().ImgCutCards));

    EXPECT_EQ(rig.table().LblAnnouncePts.caption(), "Must Cut Again");
    EXPECT_EQ(s.CutForDealState, engine::CutForDealState::CutAgain);
    EXPECT_EQ(s.ComputerCutValue, "");
    EXPECT_EQ(s.PlayerCutValue, "");
    // Deck positions count from 1, so 0 can stand for no cut.
    EXPECT_EQ(s.ComputerCutPosition, 0);
    EXPECT_EQ(s.Dealer, Side::None);
    EXPECT_EQ(rig.layout.pulses.back().first,
        "Cards Must be Cut Again - Both Players Cut the Same Card Value");

    rig.advance(milliseconds {2500});
    EXPECT_EQ(s.GamePhase, GamePhase::LowCardDeals);
    EXPECT_EQ(s.CutForDealState, engine::CutForDealState::None);
    EXPECT_NE(s.DeckOrder, firstOrder);
    EXPECT_EQ(rig.table().FrameDeck.width(), forms::Length(106_px));
    // The second cut needs no new click on LblBegin and takes the same two steps of 2500 ms to
    // reach the computer's card.
    rig.advance(milliseconds {5000});
    EXPECT_TRUE(s.ComputerCutDone);
}

struct DealerCase
{
    const char* name;
    Side dealer;
    // Both lefts are in twips. In each row the label starts 410 twips to the right of the box:
    // 3110 and 3520, 1630 and 2040.
    int boxLeft;
    int shuffleLeft;
    const char* announcement;
};

constexpr DealerCase kDealers[] {
    {"PlayerCutsLower", Side::Player, 3110, 3520, "Player Gets Crib"},
    {"ComputerCutsLower", Side::Computer, 1630, 2040, "Computer Gets Crib"},
};

class CutForDealDealerTest : public ::testing::TestWithParam<DealerCase>
{ };

TEST_P(CutForDealDealerTest, TheLowerValueDealsAndTakesTheFirstTrack)
{
    const DealerCase& row = GetParam();
    TableRig rig(4);
    TableScenario scenario(rig);
    scenario.beginWithDealer(row.dealer);

    const engine::EngineState& s = rig.state();
    windows::Form1Table& table = rig.table();
    EXPECT_EQ(s.Dealer, row.dealer);
    EXPECT_EQ(s.FirstDealer, row.dealer);
    EXPECT_EQ(s.GamePhase, GamePhase::LblShuffleDeal);
    EXPECT_FALSE(s.CuttingForDeal);
    EXPECT_EQ(table.LblAnnouncePts.caption(), row.announcement);
    EXPECT_TRUE(table.ShapeDeck.visible());
    EXPECT_EQ(table.ShapeDeck.left().twips().value, row.boxLeft);
    EXPECT_TRUE(table.LblShuffleDeal.visible());
    EXPECT_EQ(table.LblShuffleDeal.left().twips().value, row.shuffleLeft);
    EXPECT_EQ(table.FrameDeck.width(), forms::Length(310_px));
    EXPECT_TRUE(rig.form1.enabled());
    // The label turns bold only under the mouse, so the plain font is checked before the move and
    // the bold one after it.
    EXPECT_FALSE(table.LblShuffleDeal.font().bold);
    ASSERT_TRUE(forms::moveMouse(table.LblShuffleDeal));
    EXPECT_TRUE(table.LblShuffleDeal.font().bold);

    // The first dealer's pegs take the first column, the other side's the second.
    const bool playerFirst = row.dealer == Side::Player;
    // The four references sort the pegs by first dealer and other side, so one set of expected
    // places serves both rows.
    const forms::Image& firstPeg1 = playerFirst ? table.ImgPeg1Player : table.ImgPeg1Com;
    const forms::Image& firstPeg2 = playerFirst ? table.ImgPeg2Player : table.ImgPeg2Com;
    const forms::Image& otherPeg1 = playerFirst ? table.ImgPeg1Com : table.ImgPeg1Player;
    const forms::Image& otherPeg2 = playerFirst ? table.ImgPeg2Com : table.ImgPeg2Player;
    // Width and height come from the peg itself, so only its place is tested. A side's second peg
    // stands 220 twips below its first, and the other column 240 twips to the right.
    EXPECT_EQ(
        firstPeg1.rect(), (forms::Rect {210_tw, 7460_tw, firstPeg1.width(), firstPeg1.height()}));
    EXPECT_EQ(
        firstPeg2.rect(), (forms::Rect {210_tw, 7680_tw, firstPeg2.width(), firstPeg2.height()}));
    EXPECT_EQ(
        otherPeg1.rect(), (forms::Rect {450_tw, 7460_tw, otherPeg1.width(), otherPeg1.height()}));
    EXPECT_EQ(
        otherPeg2.rect(), (forms::Rect {450_tw, 7680_tw, otherPeg2.width(), otherPeg2.height()}));
    EXPECT_TRUE(firstPeg1.visible());
    EXPECT_TRUE(otherPeg2.visible());
}

INSTANTIATE_TEST_SUITE_P(
    Dealers, CutForDealDealerTest, ::testing::ValuesIn(kDealers), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(CutForDealTest, ThePlayerNeverCutsTheComputersCard)
{
    TableRig rig(6);
    rig.engine.LblBegin_Click();
    rig.advance(milliseconds {5000});
    const engine::EngineState& s = rig.state();
    // Here the highlight is wanted on the computer's own card. The loop gives up after 2000 steps,
    // and the assertion after it then stops the test before a click that would prove nothing.
    for (int tick = 0; tick < 2000 && s.PlayerCutPosition != s.ComputerCutPosition; ++tick) {
        rig.advance(milliseconds {250});
    }
    ASSERT_EQ(s.PlayerCutPosition, s.ComputerCutPosition);
    // Read before the click, because a tie would set ComputerCutPosition back to 0.
    const common::CardNumber computerCard =
        engine::cardAtPosition(s.DeckOrder, s.ComputerCutPosition);
    ASSERT_TRUE(forms::click(rig.table().ImgCutCards));
    EXPECT_NE(rig.table().ImgCribCard[2].picture(), rig.pictures.cardFace(computerCard));
}

// Each row names one board style and the single kind of mark that must show on it; the other two
// kinds must stay hidden.
struct BoardMarksCase
{
    const char* name;
    int boardStyle;
    bool pegs;
    bool thermometers;
    bool bars;
};

constexpr BoardMarksCase kBoardMarks[] {
    {"PegBoard", 3, true, false, false},
    {"ThermometerBoard", 7, false, true, false},
    {"BarBoard", 10, false, false, true},
};

class CutForDealBoardMarksTest : public ::testing::TestWithParam<BoardMarksCase>
{ };

TEST_P(CutForDealBoardMarksTest, TheMarksOfTheBoardInUseAreShown)
{
    const BoardMarksCase& row = GetParam();
    TableRig rig(4);
    // The style is set before the cut is played, since the marks are put on the board by the time
    // a dealer is known.
    rig.settings.boardStyle = row.boardStyle;
    TableScenario(rig).beginWithDealer(Side::Computer);
    const windows::Form1Table& table = rig.table();
    EXPECT_EQ(table.ImgPeg1Player.visible(), row.pegs);
    EXPECT_EQ(table.ImgBulbPC.visible(), row.thermometers);
    EXPECT_EQ(table.ImgThermoPlyr.visible(), row.thermometers);
    EXPECT_EQ(table.Labe29Two.visible(), row.bars);
    // These places hold for the bar board alone. The computer deals in this test, so ImgOnBoardPC
    // is the first dealer's mark.
    if (row.bars) {
        EXPECT_EQ(table.Label29Nine.rect(), (forms::Rect {0_tw, 8000_tw, 2565_tw, 3740_tw}));
        // The first dealer's mark on the bar boards stands at the first track's place.
        EXPECT_EQ(table.ImgOnBoardPC.left(), forms::Length(1080_tw));
        EXPECT_EQ(table.ImgOnBoardPyr.top(), forms::Length(4800_tw));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, CutForDealBoardMarksTest, ::testing::ValuesIn(kBoardMarks), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::testing
