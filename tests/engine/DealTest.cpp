// SPDX-License-Identifier: GPL-3.0-or-later
// Shuffle and deal: the cards of each side from the drawn order, sorted; the animation's order,
// timing and sounds.

#include "engine/CardBank.h"
#include "forms/Input.h"
#include "rig/TableRig.h"
#include "rig/TableScenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace corvandel::testing {
namespace {

using common::Side;
using common::Suit;
using engine::GamePhase;
using std::chrono::milliseconds;

// Deals a hand after a played cut and checks both what is dealt and when it appears. TableScenario
// brings the table to a known dealer, a click on LblShuffleDeal draws the deck order at once, and
// the cards then appear one by one as the rig's time is advanced, until the phase becomes
// Discard2Cards. The parameterised tests run once for each dealer, because the dealer decides
// which side takes which positions, while the last test scripts the deck so that the sorted result
// can be written out in full.
struct DealCase
{
    const char* name;
    Side dealer;
};

constexpr DealCase kDeals[] {
    {"PlayerDeals", Side::Player},
    {"ComputerDeals", Side::Computer},
};

class DealTest : public ::testing::TestWithParam<DealCase>
{ };

// The wanted hands are built from the drawn order by position, then compared with the ranks and
// suits the engine holds after the deal. Sorting moves the cards between slots, so the hands are
// compared as sets of cards and the rank order is checked on its own.
TEST_P(DealTest, EachSideGetsSixCardsOfItsPositionsSortedByRank)
{
    const Side dealer = GetParam().dealer;
    TableRig rig(21);
    TableScenario(rig).beginWithDealer(dealer);
    ASSERT_TRUE(forms::click(rig.table().LblShuffleDeal));
    const engine::EngineState& s = rig.state();
    // The order the shuffle drew: the non-dealer takes the odd positions, the dealer the even.
    std::multiset<std::pair<int, std::string>> playerWanted;
    // A multiset ignores the order of the cards but keeps duplicates, so a card held twice would
    // still show as a difference.
    std::multiset<std::pair<int, std::string>> computerWanted;
    for (int slot = 1; slot <= 6; ++slot) {
        // For slot 3 the player takes position 6 when dealing and position 5 otherwise; the
        // computer takes the other one of the pair.
        const int playerPosition = dealer == Side::Player ? 2 * slot : 2 * slot - 1;
        const int computerPosition = dealer == Side::Player ? 2 * slot - 1 : 2 * slot;
        const common::Card playerCard =
            engine::cardFromBank(engine::cardAtPosition(s.DeckOrder, playerPosition));
        const common::Card computerCard =
            engine::cardFromBank(engine::cardAtPosition(s.DeckOrder, computerPosition));
        playerWanted.emplace(
            playerCard.rank.number(), std::string(common::suitWord(playerCard.suit, false)));
        computerWanted.emplace(
            computerCard.rank.number(), std::string(common::suitWord(computerCard.suit, false)));
    }
    // The computer's hand is sorted at once, the player's only at the end of the animation.
    rig.advance(milliseconds {8200});
    // The hands are read only after this phase is reached. Before it the player's cards may still
    // lie in dealt order.
    ASSERT_EQ(s.GamePhase, GamePhase::Discard2Cards);

    std::multiset<std::pair<int, std::string>> playerHeld;
    std::multiset<std::pair<int, std::string>> computerHeld;
    for (int slot = 1; slot <= 6; ++slot) {
        playerHeld.emplace(s.PlayerRanks[slot], s.PlayerSuits[slot]);
        computerHeld.emplace(s.ComputerRanks[slot], s.ComputerSuits[slot]);
        // Each slot's picture is its own card's face.
        const int shown = rig.pictures.cardOfPicture(rig.table().ImgPlyrCard[slot].picture());
        // Cards are numbered from 1, so 0 is no card. The assertion stops the test before a
        // CardNumber is made from it.
        ASSERT_NE(shown, 0);
        const common::Card card = engine::cardFromBank(common::CardNumber(shown));
        EXPECT_EQ(card.rank.number(), s.PlayerRanks[slot]);
        EXPECT_EQ(common::suitWord(card.suit, false), s.PlayerSuits[slot]);
        // Jack, Queen and King have ranks 11, 12 and 13 but count 10; the other cards count their
        // rank.
        EXPECT_EQ(std::min(card.rank.number(), 10), s.PlayerValues[slot]);
        EXPECT_TRUE(rig.table().ImgPlyrCard[slot].visible());
        EXPECT_TRUE(rig.table().ImgCompBack[slot].visible());
        // The computer's cards lie face down: the back in the slot is visible and the face is not.
        EXPECT_FALSE(rig.table().ImgCompCard[slot].visible());
    }
    EXPECT_EQ(playerHeld, playerWanted);
    EXPECT_EQ(computerHeld, computerWanted);
    // The loop ends at slot 5 because each pass looks at the next slot too. Equal ranks are
    // allowed, hence less or equal.
    for (int slot = 1; slot < 6; ++slot) {
        EXPECT_LE(s.PlayerRanks[slot], s.PlayerRanks[slot + 1]);
        EXPECT_LE(s.ComputerRanks[slot], s.ComputerRanks[slot + 1]);
    }
}

// The first card shows at 2200 ms and the others follow every 500 ms, the two sides taking turns.
// The twelfth is therefore due at 2200 + 11 * 500 = 7700 ms, and one more tick at 8200 ms hands
// the table to the player.
TEST_P(DealTest, TheNonDealersCardsComeFirstOneEveryHalfSecond)
{
    const Side dealer = GetParam().dealer;
    TableRig rig(22);
    TableScenario(rig).beginWithDealer(dealer);
    // The cut has made sounds of its own; they are dropped so that the list starts with the
    // shuffle.
    rig.sound.sounds.clear();
    ASSERT_TRUE(forms::click(rig.table().LblShuffleDeal));
    EXPECT_EQ(rig.sound.sounds, (std::vector<std::string> {"KXBSHUFFLE"}));
    EXPECT_FALSE(rig.form1.enabled());
    windows::Form1Table& table = rig.table();
    // Bound by dealer, so the checks below read the same for both rows. The computer's cards are
    // followed by their backs, since their faces stay hidden.
    forms::ControlArray<forms::Image>& nonDealer =
        dealer == Side::Player ? table.ImgCompBack : table.ImgPlyrCard;
    forms::ControlArray<forms::Image>& dealerCards =
        dealer == Side::Player ? table.ImgPlyrCard : table.ImgCompBack;

    // One millisecond short of the first card; the next step of 1 ms must bring it, which pins the
    // delay exactly.
    rig.advance(milliseconds {2199});
    EXPECT_FALSE(nonDealer[1].visible());
    rig.advance(milliseconds {1});
    EXPECT_TRUE(nonDealer[1].visible());
    EXPECT_FALSE(dealerCards[1].visible());
    rig.advance(milliseconds {500});
    EXPECT_TRUE(dealerCards[1].visible());
    EXPECT_FALSE(nonDealer[2].visible());
    // Tick 12, at 7.7 s: the dealer's sixth card; tick 13 at 8.2 s opens the throws.
    rig.advance(milliseconds {5000});
    EXPECT_TRUE(dealerCards[6].visible());
    // All twelve cards are out, yet the phase and the disabled form must hold until the last tick.
    EXPECT_EQ(rig.state().GamePhase, GamePhase::LblShuffleDeal);
    EXPECT_FALSE(rig.form1.enabled());
    rig.advance(milliseconds {500});
    EXPECT_EQ(rig.state().GamePhase, GamePhase::Discard2Cards);
    EXPECT_TRUE(rig.form1.enabled());
    EXPECT_TRUE(rig.state().DiscardAllowed);
    EXPECT_FALSE(table.FrameDeck.visible());

    // Thirteen deal sounds, all one of the three.
    const std::vector<std::string> dealt(rig.sound.sounds.begin() + 1, rig.sound.sounds.end());
    // Twelve cards and the closing tick make thirteen sounds. The shuffle sound at the front was
    // left out of this copy.
    ASSERT_EQ(dealt.size(), 13U);
    EXPECT_TRUE(dealt.front() == "KXBWS1" || dealt.front() == "KXBMN" || dealt.front() == "KXBWS2");
    // One sound is chosen for the whole deal, so each later entry must equal the first, whichever
    // of the three that is.
    EXPECT_TRUE(std::all_of(dealt.begin(), dealt.end(), [&](const std::string& name) {
        return name == dealt.front();
    }));
    const std::string prompt = dealer == Side::Player
        ? "Right-Click On Two Cards to Discard Them into Your Crib"
        : "Right-Click On Two Cards to Discard Them into PC's Crib";
    EXPECT_EQ(table.LblDiscardNfo.caption(), prompt);
    EXPECT_EQ(table.Lblinfo2.caption(), prompt);
    EXPECT_EQ(rig.layout.pulses.back(), (std::pair<std::string, std::string> {prompt, "KeepMSG"}));
    // The deck picture on the dealer's side must be the visible one.
    EXPECT_EQ(
        dealer == Side::Player ? table.ImgDeckPlayer.visible() : table.ImgDeckComputer.visible(),
        true);
}

INSTANTIATE_TEST_SUITE_P(Dealers, DealTest, ::testing::ValuesIn(kDeals), [](const auto& info) {
    return std::string(info.param.name);
});

TEST(DealTest, ScriptedOrderDealsTheChosenCardsAndSortsEqualRanksTheGamesWay)
{
    TableRig rig(23);
    TableScenario scenario(rig);
    scenario.beginWithDealer(Side::Computer);
    // Ranks 9, 5, 9, 1, 13, 5 sort to 1, 5, 5, 9, 9, 13.
    const std::array<int, 6> player {cardNumber(9, Suit::Spades),
        cardNumber(5, Suit::Hearts),
        cardNumber(9, Suit::Clubs),
        cardNumber(1, Suit::Diamonds),
        cardNumber(13, Suit::Spades),
        cardNumber(5, Suit::Clubs)};
    // These six cards, the player's six and the Jack of Hearts are all different, as they must be
    // to fit into one deck.
    const std::array<int, 6> computer {cardNumber(2, Suit::Spades),
        cardNumber(3, Suit::Spades),
        cardNumber(4, Suit::Spades),
        cardNumber(6, Suit::Spades),
        cardNumber(7, Suit::Spades),
        cardNumber(8, Suit::Spades)};
    // Scripted after the cut and before the shuffle: the cut uses an order of its own, and the
    // click in shuffleAndDeal draws the next one. The dealer given here must be the one the cut
    // ended with, because it decides which positions each hand fills.
    scenario.scriptNextDeck(Side::Computer, player, computer, cardNumber(11, Suit::Hearts));
    scenario.shuffleAndDeal();
    const engine::EngineState& s = rig.state();
    EXPECT_EQ((std::array<int, 6> {s.PlayerRanks[1],
                  s.PlayerRanks[2],
                  s.PlayerRanks[3],
                  s.PlayerRanks[4],
                  s.PlayerRanks[5],
                  s.PlayerRanks[6]}),
        (std::array<int, 6> {1, 5, 5, 9, 9, 13}));
    // Worked by hand through the exchange sort of the dealt order 9S 5H 9C AD KS 5C: the fives
    // end as Clubs then Hearts, the nines as Clubs then Spades.
    EXPECT_EQ(s.PlayerSuits[2], "Clubs");
    // A stable sort would keep the dealt order, Hearts before Clubs for the fives and Spades
    // before Clubs for the nines. These suits therefore fail if the sort is replaced by one that
    // treats equal ranks differently.
    EXPECT_EQ(s.PlayerSuits[3], "Hearts");
    EXPECT_EQ(s.PlayerSuits[4], "Clubs");
    EXPECT_EQ(s.PlayerSuits[5], "Spades");
    EXPECT_EQ(s.PlayerRankNames[1], "Ace");
    EXPECT_EQ(s.PlayerRankNames[6], "King");
    // The picture must have moved together with its card: the five of Hearts was dealt second and
    // ends in slot 3.
    EXPECT_EQ(rig.pictures.cardOfPicture(rig.table().ImgPlyrCard[3].picture()),
        cardNumber(5, Suit::Hearts));
}

} // namespace
} // namespace corvandel::testing
