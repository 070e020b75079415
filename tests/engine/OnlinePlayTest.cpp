// SPDX-License-Identifier: GPL-3.0-or-later
// The table's side of an online game, against a recording link: who cuts first, what is sent,
// and a deal taken from the dealer's received order.

#include "engine/CardBank.h"
#include "forms/Input.h"
#include "rig/TableRig.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace corvandel::testing {
namespace {

using common::Side;
using engine::GamePhase;
using std::chrono::milliseconds;

// Plays both ends of an online game by writing the shared fields of rig.online and moving the
// table's clock with rig.advance. The roles must be in place before LblBegin_Click, because they
// decide who cuts first. A message from the peer is imitated by filling the Received fields and an
// inbox word, which a later tick or a direct ShuffleAndDeal call then consumes. What the table
// sends is read from rig.link.sent, and what it decided from the engine state. In both roles the
// remote player is Side::Computer there, and the local one is Side::Player.
void playOnline(TableRig& rig, const char* myRole, const char* opponentRole)
{
    rig.online.OnlineGame = true;
    rig.online.MyRole = myRole;
    rig.online.OpponentRole = opponentRole;
    rig.online.OpponentName = "Bea";
}

TEST(OnlinePlayTest, TheServerCutsFirstAndSendsItsOrderWithItsCut)
{
    TableRig rig(121);
    playOnline(rig, "Server", "Client");
    rig.engine.LblBegin_Click();
    EXPECT_TRUE(rig.online.MoveTimeLimitOn);
    EXPECT_EQ(rig.online.MoveTimeLimit, 30);
    EXPECT_EQ(rig.table().Lblinfo2.caption(),
        "Players will now Cut the Cards - Low Card Deals First and Gets First Crib - You will Cut "
        "the First Card");
    EXPECT_EQ(rig.table().LblOnBoardPC.caption(), "OPP");
    EXPECT_TRUE(rig.table().Lbl2PyrLimit.visible());

    // The cut opens after 2500 ms, but the deck image appears only with the first highlighted
    // spot, one 250 ms step later. The click below needs both steps to have passed.
    rig.advance(milliseconds {2500});
    EXPECT_EQ(rig.online.PendingPlayerAction, "Cut-LowCardDeals");
    EXPECT_TRUE(rig.form1.enabled());
    rig.advance(milliseconds {250});
    ASSERT_TRUE(forms::click(rig.table().ImgCutCards));

    // This is a reference to the live state, so the checks after later advances read current
    // values and not a copy from this moment.
    const engine::EngineState& s = rig.state();
    EXPECT_EQ(rig.online.PendingPlayerAction, "");
    EXPECT_TRUE(s.ComputerCutDone);
    // The first cut of the game is kept in the ComputerCut fields, although here the local player
    // made it. The tooltip below therefore says You Cut while naming ComputerCutName.
    EXPECT_EQ(rig.online.PeerCutOrCardIndex, s.ComputerCutPosition);
    EXPECT_EQ(rig.link.sent, (std::vector<std::string> {"Server-Send-Pack|Player-1-Cut"}));
    EXPECT_EQ(rig.online.LastSentCommand, "Server-Send-Pack");
    EXPECT_EQ(rig.online.LastSentSubtype, "Player-1-Cut");
    EXPECT_EQ(rig.online.AwaitingAck, "sent");
    EXPECT_EQ(rig.link.confirmTimersStarted, 1);
    EXPECT_EQ(rig.table().LblAnnouncePts.caption(), "Opponent Cuts Next");
    EXPECT_EQ(rig.table().ImgCribCard[1].toolTipText(), "You Cut a " + s.ComputerCutName);

    // The Client's cut arrives; the Server decides from the same two cards.
    rig.advance(milliseconds {5000});
    EXPECT_EQ(s.GamePhase, GamePhase::LowCardDeals);
    const int serverSpot = s.ComputerCutPosition;
    const auto valueAt = [&](int spot) {
        return s.deckTables.DeckValue(engine::cardAtPosition(s.DeckOrder, spot)).number();
    };
    const int serverValue = valueAt(serverSpot);
    int clientSpot = 1;
    // Skips the Server's own spot and every card of equal value, since a tie would lead to another
    // cut instead of a dealer. Many cards differ in value, so the search ends well inside the
    // deck.
    while (clientSpot == serverSpot || valueAt(clientSpot) == serverValue) {
        ++clientSpot;
    }
    const int clientValue = valueAt(clientSpot);
    rig.online.ReceivedCutOrCardIndex = clientSpot;
    rig.online.ServerInbox = "Server-Card-Received-Player-2-Cut";
    rig.advance(milliseconds {2500});
    EXPECT_EQ(rig.online.ServerInbox, "");
    // The low card deals: a Client value of 3 against a Server value of 9 makes the Client dealer,
    // which this table records as Side::Computer. With the values the other way round, the Server
    // deals and the side is Player.
    EXPECT_EQ(rig.online.DealerRole, clientValue < serverValue ? "Client" : "Server");
    EXPECT_EQ(s.Dealer, clientValue < serverValue ? Side::Computer : Side::Player);
    EXPECT_EQ(s.GamePhase, GamePhase::LblShuffleDeal);
    EXPECT_EQ(rig.online.PendingPlayerAction, "LblShuffleDeal");
}

TEST(OnlinePlayTest, TheClientDealsNothingItselfWhenTheServerDealsAndTakesTheReceivedOrder)
{
    TableRig rig(122);
    playOnline(rig, "Client", "Server");
    rig.engine.LblBegin_Click();
    // The Server's cut arrives with its order: the ace of spades at the first position, the
    // other aces right after it, so the Client's own cut is higher and the Server deals.
    std::array<int, 52> serverOrder {};
    std::iota(serverOrder.begin(), serverOrder.end(), 1);
    // Index 1 is the second position. With 13 cards to a suit, cards 1, 14, 27 and 40 are the
    // aces, so these three swaps put all four aces in positions 1 to 4.
    std::swap(serverOrder[1], serverOrder[13]);
    std::swap(serverOrder[2], serverOrder[26]);
    std::swap(serverOrder[3], serverOrder[39]);
    rig.online.ReceivedDeck = serverOrder;
    // Cut positions count from 1, so this names serverOrder[0], the ace of spades.
    rig.online.ReceivedCutOrCardIndex = 1;
    rig.online.ReceivedDeckSubtype = "Player-1-Cut";
    rig.online.ReceivedDeckFresh = true;
    rig.online.ClientInbox = "Deck-and-Player-1-Cut";
    rig.advance(milliseconds {5000});
    const engine::EngineState& s = rig.state();
    ASSERT_TRUE(s.ComputerCutDone);
    EXPECT_EQ(rig.online.ClientInbox, "");
    EXPECT_EQ(rig.table().ImgCribCard[1].toolTipText(), "Opponent Cut a Ace");
    EXPECT_EQ(rig.online.PendingPlayerAction, "Cut-LowCardDeals");
    // Waits for the moving highlight to leave the four aces, because a cut at position 4 or lower
    // would tie with the Server's ace. The tick limit ends the wait after 100 seconds of table
    // time if the highlight never gets there.
    for (int tick = 0; tick < 400 && s.PlayerCutPosition <= 4; ++tick) {
        rig.advance(milliseconds {250});
    }
    ASSERT_TRUE(forms::click(rig.table().ImgCutCards));
    // No time passes between the click and this check: the Server's cut is already known, so the
    // Client's own cut settles the dealer at once.
    ASSERT_EQ(s.GamePhase, GamePhase::LblShuffleDeal);
    EXPECT_EQ(rig.online.DealerRole, "Server");
    EXPECT_EQ(s.Dealer, Side::Computer);

    // Shuffle on the Client sends its cut and waits for the Server's order.
    ASSERT_TRUE(forms::click(rig.table().LblShuffleDeal));
    EXPECT_EQ(rig.link.sent.back(), "Client-Send-Card|Player-2-Cut");
    EXPECT_EQ(rig.online.PeerWaitState, "wait");
    EXPECT_TRUE(rig.link.needDataRunning);
    // Even ten seconds of timers must not bring out a card while the Client still waits for the
    // dealer's order.
    rig.advance(milliseconds {10000});
    EXPECT_FALSE(rig.table().ImgPlyrCard[1].visible());

    // The order comes: the wait hands the deal over as the link's poll does.
    std::array<int, 52> dealOrder {};
    // Filling through the reverse iterators puts 52 first and 1 last, so position p holds card 53
    // - p. This order differs from the one received with the cut, so a deal from the old deck
    // would show in the hand.
    std::iota(dealOrder.rbegin(), dealOrder.rend(), 1);
    rig.online.ReceivedDeck = dealOrder;
    rig.online.ReceivedDeckSubtype = "P1-New-Deck";
    rig.online.ReceivedDeckFresh = true;
    rig.online.ClientInbox = "Deck-and-P1-New-Deck";
    rig.online.PeerWaitState = "Get-Deck";
    rig.layout.pulseKeep = "KeepMSG";
    rig.engine.ShuffleAndDeal();
    EXPECT_EQ(rig.online.ClientInbox, "");
    EXPECT_EQ(rig.online.PeerWaitState, "");
    EXPECT_EQ(rig.layout.pulseKeep, "") << "the wait's prompt stops pulsing";
    EXPECT_FALSE(rig.online.ReceivedDeckFresh) << "a deck is dealt once";
    rig.advance(milliseconds {8200});
    ASSERT_EQ(s.GamePhase, GamePhase::Discard2Cards);
    // The Client does not deal: its hand is the odd positions of the Server's order.
    std::set<int> held;
    for (int slot = 1; slot <= 6; ++slot) {
        held.insert(rig.pictures.cardOfPicture(rig.table().ImgPlyrCard[slot].picture()));
    }
    // Positions 1, 3, 5, 7, 9 and 11 hold 53 - p, which gives 52, 50, 48, 46, 44 and 42. A set
    // leaves the slot order open, yet a card shown twice would still fail for being one short.
    EXPECT_EQ(held, (std::set<int> {52, 50, 48, 46, 44, 42}));
    EXPECT_EQ(rig.online.PendingPlayerAction, "Discard2Cards");
}

TEST(OnlinePlayTest, AClickOnTheDeckBeforeTheHighlightPicksASpotCutsNothing)
{
    TableRig rig(123);
    playOnline(rig, "Server", "Client");
    rig.engine.LblBegin_Click();
    EXPECT_FALSE(rig.table().ImgCutCards.visible()) << "the deck shows with the first spot";
    rig.advance(milliseconds {2500});
    ASSERT_EQ(rig.online.PendingPlayerAction, "Cut-LowCardDeals");
    // Calls the handler itself, since the deck image is still hidden. Its false result means that
    // the click was not taken as a cut.
    EXPECT_FALSE(rig.engine.ImgCutCards_Click());
    EXPECT_FALSE(rig.state().ComputerCutDone);
    EXPECT_TRUE(rig.link.sent.empty());
    rig.advance(milliseconds {250});
    EXPECT_TRUE(rig.table().ImgCutCards.visible());
    EXPECT_TRUE(rig.engine.ImgCutCards_Click());
    EXPECT_TRUE(rig.state().ComputerCutDone);
    EXPECT_FALSE(rig.engine.ImgCutCards_Click()) << "the Server cuts once";
}

TEST(OnlinePlayTest, RolesThatMatchNoCaseLeaveTheTableFree)
{
    TableRig rig(124);
    playOnline(rig, "Server", "Client");
    rig.engine.LblBegin_Click();
    rig.advance(milliseconds {2750});
    ASSERT_TRUE(rig.engine.ImgCutCards_Click());
    // Picks any spot but the Server's own: 2 when the Server cut at 1, otherwise 1. The values are
    // not compared here, so a tie remains possible and the loop below watches for it.
    rig.online.ReceivedCutOrCardIndex = rig.state().ComputerCutPosition == 1 ? 2 : 1;
    rig.online.ServerInbox = "Server-Card-Received-Player-2-Cut";
    for (int tick = 0; tick < 40 && rig.state().GamePhase == GamePhase::LowCardDeals; ++tick) {
        rig.advance(milliseconds {2500});
        if (rig.state().CutForDealState == engine::CutForDealState::CutAgain) {
            FAIL() << "the two cuts of this seed tie";
        }
    }
    ASSERT_EQ(rig.state().GamePhase, GamePhase::LblShuffleDeal);
    // Overwrites the decided dealer with a word that is neither role. The shuffle click is still
    // accepted, but it must neither deal nor leave the window disabled.
    rig.online.DealerRole = "Nobody";
    ASSERT_TRUE(rig.engine.LblShuffleDeal_Click());
    EXPECT_TRUE(rig.form1.enabled());
    EXPECT_FALSE(rig.state().HandsDealt);
}

TEST(OnlinePlayTest, WithoutAFreshDeckTheWaitingSideDealsNothingAndSaysSo)
{
    TableRig rig(122);
    playOnline(rig, "Client", "Server");
    rig.engine.LblBegin_Click();
    std::array<int, 52> serverOrder {};
    std::iota(serverOrder.begin(), serverOrder.end(), 1);
    std::swap(serverOrder[1], serverOrder[13]);
    std::swap(serverOrder[2], serverOrder[26]);
    std::swap(serverOrder[3], serverOrder[39]);
    rig.online.ReceivedDeck = serverOrder;
    rig.online.ReceivedCutOrCardIndex = 1;
    rig.online.ReceivedDeckSubtype = "Player-1-Cut";
    rig.online.ReceivedDeckFresh = true;
    rig.online.ClientInbox = "Deck-and-Player-1-Cut";
    rig.advance(milliseconds {5000});
    const engine::EngineState& s = rig.state();
    for (int tick = 0; tick < 400 && s.PlayerCutPosition <= 4; ++tick) {
        rig.advance(milliseconds {250});
    }
    ASSERT_TRUE(forms::click(rig.table().ImgCutCards));
    ASSERT_TRUE(forms::click(rig.table().LblShuffleDeal));
    // The wait hands over a deck word without a deck: the earlier cut deck is no deal's.
    rig.online.ClientInbox = "Deck-and-P1-New-Deck";
    // Get-Deck claims that a deck is ready, but the test has set neither a new subtype nor the
    // fresh flag. The deal must be refused and reported once.
    rig.online.PeerWaitState = "Get-Deck";
    rig.engine.ShuffleAndDeal();
    EXPECT_FALSE(s.HandsDealt);
    EXPECT_EQ(rig.link.rejections, std::vector<std::string> {"the dealer's deck is missing"});

    // Subtype and fresh flag together turn the same call into a deal. The inbox word is not
    // written again, and the deal has to clear it.
    rig.online.ReceivedDeckSubtype = "P1-New-Deck";
    rig.online.ReceivedDeckFresh = true;
    rig.online.PeerWaitState = "Get-Deck";
    rig.engine.ShuffleAndDeal();
    EXPECT_TRUE(s.HandsDealt);
    EXPECT_EQ(rig.online.ClientInbox, "");
    // With the hands already dealt, a second call must leave the flag alone. Had it taken the
    // deck, the flag would read false, as it does after the deal in the Client test above.
    rig.online.ReceivedDeckFresh = true;
    rig.online.PeerWaitState = "Get-Deck";
    rig.engine.ShuffleAndDeal();
    EXPECT_TRUE(rig.online.ReceivedDeckFresh) << "a deal happens once";
}

} // namespace
} // namespace corvandel::testing
