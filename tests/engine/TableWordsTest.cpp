// SPDX-License-Identifier: GPL-3.0-or-later
// The step words of the table, spelled as online play and the record of a game read them.

#include "engine/TableWords.h"

#include <gtest/gtest.h>

namespace corvandel::engine {
namespace {

// One phase with its exact word; the name only labels the test.
struct PhaseCase
{
    const char* name;
    GamePhase phase;
    const char* word;
};

// The words do not always follow the enumerators: CutStartCard is written with one hyphen and
// PlayACard with two, so they cannot be derived from the enumerator names.
constexpr PhaseCase kPhases[] {
    {"NoStep", GamePhase::None, ""},
    {"CutForDeal", GamePhase::LowCardDeals, "LowCardDeals"},
    {"ShuffleWaits", GamePhase::LblShuffleDeal, "LblShuffleDeal"},
    {"LaterDealBegins", GamePhase::NewDealNow, "NewDealNow"},
    {"LaterDealShuffled", GamePhase::ShuffleDeck, "ShuffleDeck"},
    {"Throws", GamePhase::Discard2Cards, "Discard2Cards"},
    {"StartCard", GamePhase::CutStartCard, "Cut-StartCard"},
    {"Play", GamePhase::PlayACard, "Play-A-Card"},
    {"Show", GamePhase::CountHandPoints, "CountHandPoints"},
};

class TableWordsTest : public ::testing::TestWithParam<PhaseCase>
{ };

TEST_P(TableWordsTest, PhaseWordRoundTrips)
{
    const PhaseCase& row = GetParam();
    // Both directions are checked from the same row, so changing a word in only one of the two
    // conversions fails here.
    EXPECT_EQ(gamePhaseWord(row.phase), row.word);
    EXPECT_EQ(gamePhaseFromWord(row.word), row.phase);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, TableWordsTest, ::testing::ValuesIn(kPhases), [](const auto& info) {
        return std::string(info.param.name);
    });

TEST(TableWordsSpellingTest, TurnAndCutWordsKeepTheirSpelling)
{
    // Matching is case-sensitive: this differs from "Cut-StartCard" only in one small c and must
    // give no phase, not the nearest one.
    EXPECT_EQ(gamePhaseFromWord("Cut-Startcard"), std::nullopt);
    // Hyphens and capitals vary from word to word, so each spelling is pinned literally.
    EXPECT_EQ(playTurnWord(PlayTurn::PCthinkAgain), "PC-think-Again");
    EXPECT_EQ(playTurnWord(PlayTurn::PlayersaysGO), "Player-says-GO");
    EXPECT_EQ(playStageWord(PlayStage::doAnother31), "doAnother31");
    EXPECT_EQ(startCardCutStateWord(StartCardCutState::Wait4StartCard), "Wait4-Start-Card");
    EXPECT_EQ(cutForDealStateWord(CutForDealState::CutAgain), "CutAgain");
}

} // namespace
} // namespace corvandel::engine
