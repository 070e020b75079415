// SPDX-License-Identifier: GPL-3.0-or-later
// The show: the three counts in the order of the rules, five seconds apart, each broken down,
// pictured and pegged; then the DEAL button or the next deal.

#include "forms/Input.h"
#include "rig/TablePlayer.h"
#include "rig/TableRig.h"
#include "rig/TableScenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace corvandel::testing {
namespace {

using common::Side;
using common::Suit;
using engine::GamePhase;
using std::chrono::milliseconds;
using namespace forms::literals;

// The player keeps 5, 5, 5 and the jack of clubs and the five of clubs is turned: 29. The
// computer keeps A, 2, 3, 4: with the 5 a run of five and one fifteen, 7. The crib holds K, Q,
// 9, 10: three fifteens with the 5, 6.
const std::array<int, 6> kShowPlayerCards {cardNumber(5, Suit::Hearts),
    cardNumber(5, Suit::Diamonds),
    cardNumber(5, Suit::Spades),
    cardNumber(11, Suit::Clubs),
    cardNumber(13, Suit::Diamonds),
    cardNumber(12, Suit::Spades)};
// The first four cards are kept and the last two, 9 and 10, go to the crib; the player's array is
// split the same way.
const std::array<int, 6> kShowComputerCards {cardNumber(1, Suit::Spades),
    cardNumber(2, Suit::Spades),
    cardNumber(3, Suit::Diamonds),
    cardNumber(4, Suit::Diamonds),
    cardNumber(9, Suit::Hearts),
    cardNumber(10, Suit::Clubs)};
const int kStart = cardNumber(5, Suit::Clubs);

struct ShowCase
{
    const char* name;
    Side dealer;
};

// The side that does not deal counts first, so the two rows cover both orders of the hands and
// both owners of the crib.
constexpr ShowCase kShows[] {
    {"ComputerDealsPlayerCountsFirst", Side::Computer},
    {"PlayerDealsComputerCountsFirst", Side::Player},
};

// Plays a full scripted deal on a table rig whose clock moves only when the test advances it. Both
// helpers record the scores as they stand before the show, so tests compare what the show adds and
// not totals that depend on the play.
class ShowTest : public ::testing::TestWithParam<ShowCase>
{
protected:
    // Deals the hands above and lets the player's side play its cards until the show begins.
    void playToTheShow(Side dealer,
        const std::array<int, 6>& playerCards = kShowPlayerCards,
        const std::array<int, 6>& computerCards = kShowComputerCards,
        int start = kStart)
    {
        playTheLastCard(dealer, playerCards, computerCards, start);
        // Waits at most 100 steps of 50 ms, five seconds of table time, so a show that never
        // starts fails below instead of hanging.
        for (int step = 0; step < 100 && m_rig.state().GamePhase != GamePhase::CountHandPoints;
             ++step) {
            m_rig.advance(milliseconds {50});
        }
        // A fatal assertion here leaves only this helper; the calling test goes on.
        ASSERT_EQ(m_rig.state().GamePhase, GamePhase::CountHandPoints);
    }

    // The same until the eighth card is laid and pegged, a moment before the show.
    void playTheLastCard(Side dealer,
        const std::array<int, 6>& playerCards = kShowPlayerCards,
        const std::array<int, 6>& computerCards = kShowComputerCards,
        int start = kStart)
    {
        TableScenario scenario(m_rig);
        scenario.beginWithDealer(dealer);
        // The deck has to be scripted before it is dealt, and the start card comes with it, so the
        // later cut turns up the wanted card.
        scenario.scriptNextDeck(dealer, playerCards, computerCards, start);
        scenario.shuffleAndDeal();
        scenario.throwCards(playerCards[4], playerCards[5], computerCards[4], computerCards[5]);
        scenario.cutStartCard();
        TablePlayer player(m_rig, m_chance);
        // PlayStage reaches CountHandPoints before GamePhase does, and that gap is the moment this
        // helper stops in. The clock moves only on steps where the player does not act.
        for (int step = 0;
             step < 2000 && m_rig.state().PlayStage != engine::PlayStage::CountHandPoints;
             ++step) {
            if (!player.act()) {
                m_rig.advance(milliseconds {50});
            }
        }
        // The eighth card is laid and pegged; the show starts a moment later.
        m_playerBefore = m_rig.state().PlayerScore;
        // Points pegged during the play, the last card included, are already in these scores.
        m_computerBefore = m_rig.state().ComputerScore;
    }
    // Advances five seconds in two parts and notes ShowStep one millisecond before the end.
    // m_stepTimely still holding the old step shows that the change did not come early.
    void nextStep()
    {
        m_rig.advance(milliseconds {4999});
        m_stepTimely = m_rig.state().ShowStep;
        m_rig.advance(milliseconds {1});
    }

    TableRig m_rig {81};
    TableRandom m_chance {5};
    int m_stepTimely = 0;
    int m_playerBefore = 0;
    int m_computerBefore = 0;
};

// Walks through the whole show in three steps of five seconds: two hands, in an order set by the
// dealer, then the crib. The fourth step leads to the next deal, which starts by itself or waits
// for the button.
TEST_P(ShowTest, CountsTheNonDealerThenTheDealerThenTheCribFiveSecondsApart)
{
    const Side dealer = GetParam().dealer;
    playToTheShow(dealer);
    // A live view of the engine, not a snapshot: the checks below read it again after each step.
    const engine::EngineState& s = m_rig.state();
    windows::Form1Table& table = m_rig.table();
    // The picture names carry a digit for the chosen lettering style, so the expected names are
    // built from the style in force.
    const std::string family = s.TotalPictureStyle == "PixArial" ? "1"
        : s.TotalPictureStyle == "PixTimes"                      ? "2"
                                                                 : "3";
    // Searches every request made so far, so it shows that a picture was asked for at some time,
    // not that it was the latest.
    const auto requested = [&](const std::string& key, const std::string& resource) {
        const auto& requests = m_rig.pictures.pictureRequests;
        return std::find(requests.begin(), requests.end(), std::make_pair(key, resource))
            != requests.end();
    };

    const int playerBefore = m_playerBefore;
    const int computerBefore = m_computerBefore;
    const bool playerFirst = dealer == Side::Computer;
    // The first hand is already counted when the phase begins. The form is disabled, so the player
    // cannot interfere with the show.
    EXPECT_EQ(s.ShowStep, 1);
    EXPECT_FALSE(m_rig.form1.enabled());
    EXPECT_EQ(m_rig.options.menuClosings, 1);

    // The 29 is made up of eight fifteens (the jack with each of four fives, and four sets of
    // three fives) for 16, six pairs for 12, and the jack in the suit of the start card for 1.
    const auto checkPlayerHand = [&] {
        EXPECT_EQ(table.LblAnnounceName.caption(), "Hand - Player - Pts");
        EXPECT_EQ(table.LblAnnouncePts.caption(), "29 points");
        EXPECT_EQ(table.Lbl15s.caption(), "Fifteens = 16 pts");
        EXPECT_EQ(table.LblPairs.caption(), "Pairs = 12 pts");
        EXPECT_EQ(table.LblRuns.caption(), "Runs = 0 pts");
        EXPECT_EQ(table.LblFlush.caption(), "Flush = 0 pts");
        EXPECT_EQ(table.LblJack.caption(), "Jack = 1 pt");
        EXPECT_EQ(s.PlayerHandPts, 29);
        EXPECT_EQ(s.PlayerBestCount, 29);
        EXPECT_TRUE(requested("XHandPlayer", "PTS" + family + "MSGHAND"));
        EXPECT_TRUE(requested("PTSPlayer", "PTS" + family + "MSG29"));
        EXPECT_TRUE(table.LblPtsTotalPyr.visible());
        EXPECT_TRUE(table.ImgWinPlyr.visible());
        EXPECT_EQ(table.LblPtsTotalPyr.backColor(), m_rig.pictures.highlightShade);
        // A total of two digits puts the tens in ImgPts311 and the units in ImgPts312.
        EXPECT_EQ(table.ImgPts311.picture(), m_rig.pictures.countDigit(2));
        EXPECT_EQ(table.ImgPts312.picture(), m_rig.pictures.countDigit(9));
        EXPECT_EQ(table.LblMarathonXmsg.caption(), "Hand Pts = 29    -    Crib Pts = 0");
    };
    // A, 2, 3, 4 and the turned 5 give a run of five for 5 and, all together, one fifteen for 2.
    const auto checkComputerHand = [&] {
        EXPECT_EQ(table.LblAnnounceName.caption(), "Hand - Comp - Pts");
        EXPECT_EQ(table.LblAnnouncePts.caption(), "7 points");
        EXPECT_EQ(table.LblRuns.caption(), "Runs = 5 pts");
        EXPECT_EQ(s.ComputerHandPts, 7);
        EXPECT_TRUE(requested("PTSComputer", "PTS" + family + "MSG7"));
        EXPECT_EQ(table.ImgPts311.picture(), m_rig.pictures.countDigit(7));
        // A single digit has its own position, and the second image must be hidden or a digit of
        // the 29 would remain beside the 7.
        EXPECT_EQ(table.ImgPts311.left(), forms::Length(720_tw));
        EXPECT_FALSE(table.ImgPts312.visible());
        // The computer's kept cards are turned face up.
        EXPECT_EQ(
            m_rig.pictures.cardOfPicture(table.ImgHandCardPC[1].picture()), kShowComputerCards[0]);
    };
    if (playerFirst) {
        checkPlayerHand();
        // The points are on the score as soon as the hand is shown, not when its five seconds are
        // over.
        EXPECT_EQ(s.PlayerScore, playerBefore + 29);
        nextStep();
        EXPECT_EQ(m_stepTimely, 1);
        checkComputerHand();
    } else {
        checkComputerHand();
        nextStep();
        EXPECT_EQ(m_stepTimely, 1);
        checkPlayerHand();
    }
    // Only one side may be marked at a time, so the second hand has to take the mark away from the
    // first.
    EXPECT_FALSE(table.ImgWinPlyr.visible() && table.ImgWinPC.visible());
    nextStep();
    EXPECT_EQ(s.ShowStep, 3);
    EXPECT_EQ(table.LblAnnounceName.caption(),
        dealer == Side::Computer ? "Crib - Comp - Pts" : "Crib - Player - Pts");
    EXPECT_EQ(table.LblAnnouncePts.caption(), "6 points");
    EXPECT_EQ(table.Lbl15sCrib.caption(), "Fifteens = 6 pts");
    EXPECT_TRUE(requested(
        dealer == Side::Computer ? "XCribPC" : "XCribPlayer", "PTS" + family + "MSGCRIB"));
    // The crib is laid out in the dealer's row of played cards, where it replaces the cards from
    // the play.
    const forms::ControlArray<forms::Image>& cribRow =
        dealer == Side::Computer ? table.ImgCompCardPlayed : table.ImgPlyrCardPlayed;
    EXPECT_EQ(cribRow[1].picture(), table.ImgCribCard[1].picture());
    EXPECT_TRUE(cribRow[4].visible());
    // The crib goes to the dealer alone. King, queen and ten each make fifteen with the five, so
    // it adds 6: the player gains 35 as dealer or 29 otherwise, the computer 13 or 7.
    const int playerCrib = dealer == Side::Player ? 6 : 0;
    const int computerCrib = dealer == Side::Computer ? 6 : 0;
    EXPECT_EQ(s.PlayerScore, playerBefore + 29 + playerCrib);
    EXPECT_EQ(s.ComputerScore, computerBefore + 7 + computerCrib);

    nextStep();
    EXPECT_EQ(s.ShowStep, 0);
    // Only this case waits for a click. When the player has just dealt, the computer's deal has
    // begun by now and the checks go straight on.
    if (dealer == Side::Computer) {
        // The player deals next: the DEAL button waits for him.
        EXPECT_TRUE(s.DealPending);
        EXPECT_TRUE(table.LblBrasser.visible());
        EXPECT_EQ(table.LblDiscardNfo.caption(), "Begin Dealing Out Cards When Ready");
        EXPECT_TRUE(m_rig.form1.enabled());
        EXPECT_EQ(s.GamePhase, GamePhase::CountHandPoints);
        // Half a minute without a click must change nothing: there is no timeout on the player's
        // deal.
        m_rig.advance(milliseconds {30000});
        EXPECT_EQ(s.GamePhase, GamePhase::CountHandPoints);
        ASSERT_TRUE(forms::click(table.LblBrasser));
        EXPECT_FALSE(s.DealPending);
        EXPECT_FALSE(table.LblBrasser.visible());
    }
    // The new deal: dealt by the other side, its cards coming 2.2 s later.
    EXPECT_EQ(s.GamePhase, GamePhase::ShuffleDeck);
    EXPECT_EQ(s.Dealer, dealer == Side::Computer ? Side::Player : Side::Computer);
    // The turned card and the crib's breakdown are cleared with the new deal, so nothing of the
    // last show is carried over.
    EXPECT_EQ(s.StartCardRank, 0);
    EXPECT_EQ(table.LblAnnounceName.caption(),
        dealer == Side::Computer ? "Player will deal" : "Computer will deal");
    EXPECT_EQ(table.Lbl15sCrib.caption(), "Fifteens = 0 pts");
    m_rig.advance(milliseconds {8200});
    EXPECT_EQ(s.GamePhase, GamePhase::Discard2Cards);
}

// Uses the fixture without a parameter, so GetParam() may not be called here; the dealer is given
// directly.
TEST_F(ShowTest, ACountOfNothingIsShownAndNotPegged)
{
    // 2, 4, 6 and 8 of mixed suits with a king turned: no fifteen, pair, run, flush or jack.
    const std::array<int, 6> player {cardNumber(2, Suit::Hearts),
        cardNumber(4, Suit::Hearts),
        cardNumber(6, Suit::Diamonds),
        cardNumber(8, Suit::Clubs),
        cardNumber(13, Suit::Hearts),
        cardNumber(12, Suit::Spades)};
    // All five cards have even values, the king counting ten, so no group of them can total
    // fifteen. The computer deals so that this hand is the first one counted and is on show when
    // the helper returns.
    playToTheShow(Side::Computer, player, kShowComputerCards, cardNumber(13, Suit::Clubs));
    const engine::EngineState& s = m_rig.state();
    windows::Form1Table& table = m_rig.table();
    ASSERT_EQ(s.HandBeingCounted, engine::CountedHand::Plyr4Cards);
    EXPECT_EQ(table.LblAnnouncePts.caption(), "0 points");
    EXPECT_EQ(s.PlayerScore, m_playerBefore);
    EXPECT_NE(m_rig.sound.sounds.back(), "KXBSPASS2");
    // Nothing is still a number to show: a single 0, placed like any other single digit.
    EXPECT_EQ(table.ImgPts311.picture(), m_rig.pictures.countDigit(0));
    EXPECT_EQ(table.ImgPts311.left(), forms::Length(720_tw));
    EXPECT_TRUE(table.ImgPts311.visible());
    const auto& requests = m_rig.pictures.pictureRequests;
    // Guards the calls to back() below.
    ASSERT_GE(requests.size(), 2U);
    EXPECT_EQ(requests.back().first, "PTSPlayer");
    // Only the ending is compared, which leaves out the digit for the lettering style. A total
    // such as 10 would end in SG10 and not match.
    EXPECT_EQ(requests.back().second.substr(requests.back().second.size() - 4), "MSG0");
    EXPECT_TRUE(table.LblPtsTotalPyr.visible());
}

// Where a control is painted among the score details' controls, back to front.
std::ptrdiff_t paintPlace(const windows::Form1Table& table, const forms::Control& control)
{
    // A higher place is nearer the front. A control that is not a child of FrameGameHilites would
    // get the place after the last one, so only its children can be compared.
    const std::vector<forms::Control*> order = table.FrameGameHilites.childrenBackToFront();
    return std::find(order.begin(), order.end(), &control) - order.begin();
}

// The play's count stands whole in front of the score details; the show's total lies faintly
// behind its breakdown, above the panel's picture, so that every label reads over it.
TEST_F(ShowTest, TheShowsDigitsLieWholeBehindTheBreakdownThePlaysStandInFront)
{
    windows::Form1Table& table = m_rig.table();
    const std::array<forms::Label*, 13> breakdown = table.scoreDetailTexts();
    // Stops before the show, while the digits still belong to the play, so that one deal gives
    // both arrangements.
    playTheLastCard(Side::Computer);
    ASSERT_TRUE(table.ImgPts311.visible()) << "the last count of the play shows";
    EXPECT_EQ(table.ImgPts311.opacity(), 1.0);
    for (const forms::Label* label : breakdown) {
        EXPECT_GT(paintPlace(table, table.ImgPts311), paintPlace(table, *label)) << label->name();
    }

    // Carries the same deal on into the show; playToTheShow would start another one.
    for (int step = 0; step < 100 && m_rig.state().GamePhase != GamePhase::CountHandPoints;
         ++step) {
        m_rig.advance(milliseconds {50});
    }
    // The player's 29: two digits.
    ASSERT_TRUE(table.ImgPts311.visible() && table.ImgPts312.visible());
    for (const forms::Image* digit : {&table.ImgPts311, &table.ImgPts312}) {
        EXPECT_EQ(digit->opacity(), 1.0) << digit->name() << " is drawn whole";
        // The digits must lie between two layers: in front of the panel's picture, or they would
        // be covered, and behind every label of the breakdown.
        EXPECT_GT(paintPlace(table, *digit), paintPlace(table, table.ImgHilitesBack));
        for (const forms::Label* label : breakdown) {
            EXPECT_LT(paintPlace(table, *digit), paintPlace(table, *label))
                << digit->name() << " and " << label->name();
        }
    }
    // The labels whose lines cross a digit read on a halo; the others have none.
    for (const forms::Label* label : breakdown) {
        // Measures the lines of text and not the label's box, because a box may reach over a digit
        // where no text does.
        const QRect lines = label->textBounds(label->rectInWindow());
        const bool crosses = table.ImgPts311.rectInWindow().intersects(lines)
            || table.ImgPts312.rectInWindow().intersects(lines);
        // Checked both ways: a crossing label without a halo fails, and so does a halo on a label
        // that crosses nothing.
        EXPECT_EQ(label->halo().has_value(), crosses) << label->name();
    }
    // The loop would also pass if no label crossed a digit and none had a halo; this makes sure
    // that at least one does.
    EXPECT_TRUE(table.Lbl15s.halo()) << "the left column crosses the tens";
}

// The dealers apply only to the TEST_P above; the TEST_F tests of the same fixture run once each.
INSTANTIATE_TEST_SUITE_P(Dealers, ShowTest, ::testing::ValuesIn(kShows), [](const auto& info) {
    return std::string(info.param.name);
});

} // namespace
} // namespace corvandel::testing
