// SPDX-License-Identifier: GPL-3.0-or-later
// BEGIN and Once More: the reset of a new match, the fanned deck, the card pack and the looks.

#include "forms/Input.h"
#include "rig/TablePlayer.h"
#include "rig/TableRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace corvandel::testing {
namespace {

using common::Side;
using engine::GamePhase;

// Plays a whole game so that all the state has moved away from its start value.
void playOneGame(TableRig& rig)
{
    // The fixed number makes the player's choices the same on each run.
    TableRandom chance(99);
    TablePlayer player(rig, chance);
    rig.engine.LblBegin_Click();
    // The limit is four hours in milliseconds, 14400000. ASSERT needs a function that returns
    // void, so the helper hands nothing back and callers read the result from the rig.
    ASSERT_TRUE(player.playUntilGameEnds(4 * 60 * 60 * 1000));
}

TEST(NewMatchTest, BeginAfterAGamePutsAllTheStateBack)
{
    TableRig rig(5);
    playOneGame(rig);
    // Shows that the game really moved the state away from its start; otherwise the zeros below
    // could hold without any reset.
    ASSERT_NE(rig.state().Winner, Side::None);
    ASSERT_GT(rig.state().PlayerBestCount + rig.state().ComputerBestCount, 0);

    rig.engine.LblBegin_Click();

    const engine::EngineState& s = rig.state();
    EXPECT_EQ(s.PlayerPeg1Hole, 0);
    EXPECT_EQ(s.PlayerPeg2Hole, 0);
    EXPECT_EQ(s.ComputerPeg1Hole, 0);
    EXPECT_EQ(s.ComputerPeg2Hole, 0);
    EXPECT_EQ(s.ComputerCutPosition, 0);
    EXPECT_EQ(s.PlayerCutPosition, 0);
    // The discards and the move time limit belong to rig.online, outside the engine state, and
    // have to be cleared by the same BEGIN.
    EXPECT_EQ(rig.online.ServerDiscards, (std::array<int, 2> {}));
    EXPECT_EQ(rig.online.ClientDiscards, (std::array<int, 2> {}));
    // CribRanks is read from slot 1 to 4; slot 0 is left out.
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(s.CribRanks[slot], 0);
    }
    EXPECT_EQ(s.PlayerThrow1, 0);
    EXPECT_EQ(s.PlayerThrow2, 0);
    EXPECT_EQ(s.play.ComputerCardsPlayed, 0);
    EXPECT_EQ(s.play.PlayerCardsPlayed, 0);
    EXPECT_EQ(s.play.ComputerCardInHand, (std::array<bool, 4> {}));
    EXPECT_FALSE(rig.online.MoveTimeLimitOn);
    EXPECT_FALSE(s.NoGameRunning);
    EXPECT_EQ(s.play.LastPlayer, Side::None);
    EXPECT_EQ(s.PlayerScore, 0);
    EXPECT_EQ(s.ComputerScore, 0);
    EXPECT_EQ(s.DealTick, 0);
    EXPECT_EQ(s.PlayerHandPts + s.PlayerCribPts + s.ComputerHandPts + s.ComputerCribPts, 0);
    EXPECT_EQ(s.PlayerBestCount, 0);
    EXPECT_EQ(s.ComputerBestCount, 0);
    EXPECT_EQ(s.StartCardRank, 0);
    EXPECT_EQ(s.StartCardValue, 0);
    EXPECT_EQ(s.StartCardSuit, "");
    EXPECT_EQ(s.StartCardName, "");
    EXPECT_EQ(s.FirstDealer, Side::None);
    EXPECT_EQ(s.Winner, Side::None);
    EXPECT_EQ(s.play.NextToPlay, Side::None);
    EXPECT_EQ(s.PlayStage, engine::PlayStage::None);
    EXPECT_FALSE(s.DealPending);
    EXPECT_FALSE(s.ComputerGoShown);
    // The three entries of the show are counted from 1 as well. None in each means that no hand is
    // waiting to be counted.
    for (int entry = 1; entry <= 3; ++entry) {
        EXPECT_EQ(s.ShowOrder[entry], engine::CountedHand::None);
    }
    EXPECT_EQ(s.ShowStep, 0);
    EXPECT_EQ(s.play.PlaySequence, (std::array<int, 8> {}));
    EXPECT_EQ(s.play.PlayCount, 0);
    EXPECT_EQ(s.play.LastCardRank, 0);
    EXPECT_EQ(s.play.LastCardValue, 0);
    EXPECT_EQ(s.ComboIndex, 0);
    // Any of the three styles will do, so the test does not depend on which one BEGIN sets.
    EXPECT_TRUE(s.TotalPictureStyle == "PixFrank" || s.TotalPictureStyle == "PixArial"
        || s.TotalPictureStyle == "PixTimes");
    // And it hands over to the cut for the first deal.
    EXPECT_EQ(s.GamePhase, GamePhase::LowCardDeals);
    EXPECT_TRUE(s.CuttingForDeal);

    // The controls hold their own captions and visibility, so a clean state alone would not show
    // that the last game has gone from the table.
    windows::Form1Table& table = rig.table();
    EXPECT_FALSE(table.LblWinner.visible());
    EXPECT_FALSE(table.ImgWinPC.visible());
    EXPECT_FALSE(table.ImgWinPlyr.visible());
    EXPECT_EQ(table.LblOnBoardPtsPC.caption(), "0");
    EXPECT_EQ(table.LblOnBoardPtsPyr.caption(), "0");
    EXPECT_EQ(table.LblAnnounceName.caption(), "New Game");
    EXPECT_EQ(table.Lbl15s.caption(), "Fifteens = 0 pts");
    EXPECT_EQ(table.LblJackCrib.caption(), "Jack = 0 pts");
    EXPECT_EQ(table.LblMarathonXmsg.caption(), "Points will be tabulated here");
    EXPECT_FALSE(table.ImgPeg1Player.visible());
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_FALSE(table.ImgPlyrCard[slot].visible());
        EXPECT_FALSE(table.ImgCompBack[slot].visible());
    }
    EXPECT_TRUE(table.FrameDeck.visible());
    EXPECT_EQ(table.FrameDeck.width().pixels().value, 106);
}

struct MarathonCase
{
    const char* name;
    bool marathonOn;
    // Whether the game played before BEGIN was the last of its marathon.
    bool finishedBefore;
    // True only for a marathon still running; the other two rows must restart at zero.
    bool countsKept;
};

constexpr MarathonCase kMarathonCases[] {
    {"RunningMarathonKeepsItsCounts", true, false, true},
    {"FinishedMarathonStartsAgain", true, true, false},
    {"NoMarathonStartsAtZero", false, false, false},
};

class NewMatchMarathonTest : public ::testing::TestWithParam<MarathonCase>
{ };

TEST_P(NewMatchMarathonTest, MarathonCountsFollowTheMarathonState)
{
    const MarathonCase& row = GetParam();
    TableRig rig(11);
    rig.settings.marathonOn = row.marathonOn;
    // One game finishes a marathon of length 1, while a marathon of 5 is still open after it.
    rig.settings.marathonLength = row.finishedBefore ? 1 : 5;
    playOneGame(rig);
    // Read before the second BEGIN, which may clear the counts.
    const int playerWins = rig.state().PlayerMarathonWins;
    const int computerWins = rig.state().ComputerMarathonWins;
    // Only this row expects its counts to be kept, and with both at zero keeping and clearing
    // would look the same.
    if (row.marathonOn && !row.finishedBefore) {
        ASSERT_GT(playerWins + computerWins, 0);
    }
    // Confirms the set-up: the flag must be up before BEGIN for the check that it comes down to
    // mean anything.
    ASSERT_EQ(rig.state().MarathonFinished, row.finishedBefore);

    rig.engine.LblBegin_Click();

    EXPECT_EQ(rig.state().PlayerMarathonWins, row.countsKept ? playerWins : 0);
    EXPECT_EQ(rig.state().ComputerMarathonWins, row.countsKept ? computerWins : 0);
    EXPECT_FALSE(rig.state().MarathonFinished);
    // The win pictures must go only when the counts go; for kept counts nothing is claimed about
    // them.
    if (!row.countsKept) {
        EXPECT_FALSE(rig.table().ImgGWP.visible());
        EXPECT_FALSE(rig.table().ImgGWC.visible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Marathons, NewMatchMarathonTest, ::testing::ValuesIn(kMarathonCases), [](const auto& info) {
        return std::string(info.param.name);
    });

struct FannedDeckCase
{
    const char* name;
    // 0 stands for no card back chosen yet; the fan is then not requested and the panel colour is
    // not checked.
    int cardBackIndex;
    // When true no fan is requested, whatever the index says: the row with back 3 expects none.
    bool ownCardBacks;
    const char* resource; // "" when no picture is requested
};

constexpr FannedDeckCase kFannedDecks[] {
    {"BlueBack", 1, false, "CUTCARDSBLU"},
    {"RedBack", 6, false, "CUTCARDSRED"},
    {"YellowBack", 8, false, "CUTCARDSYLW"},
    // The own back's fan, put there when it was chosen, stays: the deck shows one back.
    {"OwnPictureKeepsItsOwnFan", 3, true, ""},
    {"NoSkinYet", 0, false, ""},
};

class NewMatchFannedDeckTest : public ::testing::TestWithParam<FannedDeckCase>
{ };

TEST_P(NewMatchFannedDeckTest, BeginLoadsTheFannedDeckOfTheCardBack)
{
    const FannedDeckCase& row = GetParam();
    TableRig rig(1);
    // Set before BEGIN, since the fan is requested during that call.
    rig.pictures.cardBackIndex = row.cardBackIndex;
    rig.pictures.ownCardBacks = row.ownCardBacks;
    rig.engine.LblBegin_Click();
    const auto& requests = rig.pictures.pictureRequests;
    // BEGIN may ask for other pictures too, so the request is looked up by its name and not by its
    // place in the list.
    const auto request = std::find_if(requests.begin(), requests.end(), [](const auto& entry) {
        return entry.first == "CutCards-pic";
    });
    // An empty resource means that the request must be absent, not that it carries an empty name.
    if (std::string(row.resource).empty()) {
        EXPECT_EQ(request, requests.end());
    } else {
        ASSERT_NE(request, requests.end());
        EXPECT_EQ(request->second, row.resource);
    }
    // The panel behind the fan follows the skin even with an own back, where the fan itself is
    // left alone.
    if (row.cardBackIndex != 0) {
        EXPECT_EQ(rig.table().ShapeCutCards.fillColor(), rig.pictures.skinPanelColour);
    }
}

INSTANTIATE_TEST_SUITE_P(
    CardBacks, NewMatchFannedDeckTest, ::testing::ValuesIn(kFannedDecks), [](const auto& info) {
        return std::string(info.param.name);
    });

struct DigitSetCase
{
    const char* name;
    const char* colourSet;
    // Matters for the White set, whose digits change with the back: 7 gives NUMBSWHT, 8 gives
    // NUMBSGLD and 3 gives NUMBSRNG.
    int cardBackIndex;
    const char* digits;
};

constexpr DigitSetCase kDigitSets[] {
    {"Blue", "Blue", 1, "NUMBSBLU"},
    {"Gold", "Gold", 2, "NUMBSGLD"},
    {"WhiteWithBackSeven", "White", 7, "NUMBSWHT"},
    {"WhiteWithBackEight", "White", 8, "NUMBSGLD"},
    {"WhiteWithBackThree", "White", 3, "NUMBSRNG"},
    {"Purple", "Purple", 5, "NUMBSPPL"},
};

class NewMatchDigitSetTest : public ::testing::TestWithParam<DigitSetCase>
{ };

TEST_P(NewMatchDigitSetTest, CountDigitsFollowTheColourSet)
{
    const DigitSetCase& row = GetParam();
    TableRig rig(1);
    rig.pictures.currentColourSet = row.colourSet;
    rig.pictures.cardBackIndex = row.cardBackIndex;
    rig.engine.LblBegin_Click();
    // Exactly one set may be loaded for each BEGIN, and the ASSERT also guards front() on the next
    // line.
    ASSERT_EQ(rig.pictures.digitSets.size(), 1U);
    EXPECT_EQ(rig.pictures.digitSets.front(), row.digits);
}

INSTANTIATE_TEST_SUITE_P(
    ColourSets, NewMatchDigitSetTest, ::testing::ValuesIn(kDigitSets), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(NewMatchTest, BeginLoadsANewlyChosenPackWithItsNoticeAndNotTheLoadedOne)
{
    TableRig rig(1);
    rig.engine.LblBegin_Click();
    // The first BEGIN finds the chosen pack already loaded, so it loads nothing; this is the half
    // of the test about the loaded pack.
    EXPECT_EQ(rig.pictures.cardPacksLoaded, 0);

    // Ends the running game, so that the next BEGIN starts from a table without one.
    rig.engine.LblCancelGame_Click();
    rig.pictures.cardPackName = "DECKTHREE";
    // Drops the notices of the first game, so that front() below is the first one of the second
    // BEGIN.
    rig.layout.pulses.clear();
    rig.engine.LblBegin_Click();
    EXPECT_EQ(rig.pictures.cardPacksLoaded, 1);
    // Guards the two reads of front() that follow.
    ASSERT_FALSE(rig.layout.pulses.empty());
    EXPECT_EQ(rig.layout.pulses.front().first, "Loading New Deck of Cards - One Moment Please");
    EXPECT_EQ(rig.layout.pulses.front().second, "KeepMSG");
}

TEST(NewMatchTest, OnceMoreLoadsAPackChosenSinceTheLastGame)
{
    TableRig rig(8);
    playOneGame(rig);
    // The button must be showing after the game, as the click below goes through it.
    ASSERT_TRUE(rig.table().LblNewGame.visible());
    rig.pictures.cardPackName = "DECKTWO";

    // Goes through the control and not the handler, so it also shows that the button can be used
    // at this point.
    ASSERT_TRUE(forms::click(rig.table().LblNewGame));

    // The count covers the whole test, so 1 also says that the game before loaded no pack.
    EXPECT_EQ(rig.pictures.cardPacksLoaded, 1);
    EXPECT_EQ(rig.pictures.loadedPackName, "DECKTWO");
    EXPECT_FALSE(rig.table().LblNewGame.visible());
    EXPECT_EQ(rig.state().GamePhase, GamePhase::LowCardDeals);
    EXPECT_FALSE(rig.state().NoGameRunning);
}

TEST(NewMatchTest, BeginForgetsTheCardNumbersThatAPackChangeLeftOnTheFaceSlots)
{
    TableRig rig(5);
    windows::Form1Table& table = rig.table();
    // Pointers, because the slots come from three single images and seven arrays and have to be
    // handled as one list.
    std::vector<forms::Image*> faceSlots {
        &table.imgDeckBackCrib, &table.imgDeckBackPC, &table.imgDeckBackPlayer};
    for (auto* images : {&table.ImgPlyrCard,
             &table.ImgCompCard,
             &table.ImgCribCard,
             &table.ImgHandCardPC,
             &table.ImgCompCardPlayed,
             &table.ImgHandCardPlyr,
             &table.ImgPlyrCardPlayed}) {
        // Uses each array's own bounds, since the arrays differ in length and need not start at 0.
        for (int slot = images->firstIndex(); slot <= images->lastIndex(); ++slot) {
            faceSlots.push_back(&(*images)[slot]);
        }
    }
    // Three single images and 32 from the arrays. If a card array changes its size, this stops the
    // test before the list is trusted.
    ASSERT_EQ(faceSlots.size(), 35U);
    for (forms::Image* slot : faceSlots) {
        // Any text that is not empty would do; it stands for a card number left on the slot.
        slot->setTag("17");
    }
    // A card back is no face slot. Its tag must survive, which shows that BEGIN clears the listed
    // slots and not every image.
    table.ImgCompBack[2].setTag("kept");

    rig.engine.LblBegin_Click();

    for (const forms::Image* slot : faceSlots) {
        EXPECT_EQ(slot->tag(), "") << slot->name();
    }
    EXPECT_EQ(table.ImgCompBack[2].tag(), "kept");
}

TEST(NewMatchTest, AFrenchGameSpeaksFrench)
{
    TableRig rig(1);
    // Must be set before BEGIN, which writes the captions in the language it finds.
    rig.settings.french = true;
    rig.engine.LblBegin_Click();
    windows::Form1Table& table = rig.table();
    EXPECT_EQ(table.LblAnnounceName.caption(), "Nouveau Match");
    EXPECT_EQ(table.LblOnBoardPC.caption(), "ORD");
    EXPECT_EQ(table.LblOnBoardPyr.caption(), "JR");
    EXPECT_EQ(table.Lbl15s.caption(), "Quinzes = 0 pts");
    EXPECT_EQ(table.LblJack.caption(), "Valet = 0 pts");
    EXPECT_EQ(table.LblFlush.caption(), "Flush = 0 pts");
    EXPECT_EQ(table.LblMarathonXmsg.caption(), "Les pointages seront inscrits ici");
    EXPECT_EQ(table.Lblinfo2.caption(),
        "Les Joueurs Doivent Couper les Cartes - Petite Carte Aura le Premier Crib - Ordi Coupe en "
        "Premier");
    // Five seconds let the computer make its cut, which fills the caption, the tip and the cut
    // name read below.
    rig.advance(std::chrono::milliseconds {5000});
    EXPECT_EQ(table.LblAnnouncePts.caption(), "Coupe les Cartes");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rank after it free.
    EXPECT_EQ(table.ImgCribCard[1].toolTipText().rfind("Ordi a Coupé un ", 0), 0U);
    // The rank words of the cut follow the language.
    const std::string& name = rig.state().ComputerCutName;
    // The card cut is not fixed, so any French rank word passes, or a number of one or two
    // characters such as 7 or 10. The cast is needed because isdigit is undefined for a negative
    // char.
    EXPECT_TRUE(name == "As" || name == "Valet" || name == "Dame" || name == "Roi"
        || (name.size() <= 2 && std::isdigit(static_cast<unsigned char>(name[0]))));
}

TEST(NewMatchTest, BeginLocksTheOptionsAndWaitsWithTheWindowDisabled)
{
    TableRig rig(1);
    rig.engine.LblBegin_Click();
    // Exactly one call each: a second lock or hide from the same BEGIN would fail.
    EXPECT_EQ(rig.options.locks, 1);
    EXPECT_EQ(rig.options.hides, 1);
    EXPECT_FALSE(rig.form1.enabled());
    // Only the first sound is checked; others may follow it.
    EXPECT_EQ(rig.sound.sounds.front(), "KXBHP");
    // Compares the whole list, so a second glow stopped by BEGIN would fail as well.
    EXPECT_EQ(rig.pictures.glowsStopped, (std::vector<std::string> {"CribNow"}));
}

} // namespace
} // namespace corvandel::testing
