// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BoardStyleChoice.h"

#include "shell/testing/ChoiceFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace corvandel::shell {
namespace {

using forms::Length;
using forms::Twips;

// Clicks board pictures on the options form and checks what the click leaves in the state, on the
// table and in the recorded service requests. The tests reach the choice only through the
// fixture's controls, so whatever it reads must be set before the click. One parameterised test
// takes both its setup and its expected results from the row it runs with, and plain tests cover a
// running marathon, an unusable temporary file and clicks that must do nothing. Positions and
// sizes are in twips.
struct BoardSpot
{
    int left;
    int top;
};

enum class Display
{
    Pegs,
    Thermometers,
    Bars,
};

// The click is made with speedGame, colourSet and cardBack in place and style as the picture's
// index; the fields from board down are what must come of it.
struct BoardRow
{
    // Becomes part of the generated test name, so it must be unique and hold only letters, digits
    // or underscores.
    std::string_view name;
    int style;
    // Among styles 1 to 6 a speed game expects a picture name with 61 and any other game one with
    // 121; the names of styles 7 to 12 carry neither.
    bool speedGame;
    const char* colourSet;
    // Styles 7 and 8 end their picture name with this number: style 7 with back 6 expects
    // BOARDSPIX76, style 8 with back 3 expects BOARDSPIX83.
    int cardBack;
    std::string_view board;
    // When empty, no Boardpix29 request may be made at all.
    std::string_view overlay;
    Display display;
    BoardSpot pcMark;
    BoardSpot playerMark;
    BoardSpot pcName;
    BoardSpot playerName;
    BoardSpot pcPoints;
    BoardSpot playerPoints;
    // Where the winner label ends; boards 9..12 leave it where it was (100, 100 here).
    BoardSpot winner;
};

constexpr BoardSpot kPcMark {760, 2440};
constexpr BoardSpot kPcName {640, 2640};
constexpr BoardSpot kPcPoints {640, 2880};

// Holds one row for each style from 1 to 12. The player's mark and name have their left edges at
// 1640 and 1510 on boards 1 to 3 but at 1620 and 1500 on boards 4 to 8, and the winner label ends
// 1020 from the top on peg boards but 20 on thermometer boards.
constexpr BoardRow kBoardRows[] = {
    {"Style1",
        1,
        false,
        "Blue",
        1,
        "BOARDSPIX1-121-BLUE",
        "",
        Display::Pegs,
        kPcMark,
        {1640, 2440},
        kPcName,
        {1510, 2640},
        kPcPoints,
        {1510, 2880},
        {740, 1020}},
    {"Style2Short",
        2,
        true,
        "Blue",
        1,
        "BOARDSPIX2-61",
        "",
        Display::Pegs,
        kPcMark,
        {1640, 2440},
        kPcName,
        {1510, 2640},
        kPcPoints,
        {1510, 2880},
        {740, 1020}},
    {"Style3PinkShort",
        3,
        true,
        "Pink",
        1,
        "BOARDSPIX3-61-PINK",
        "",
        Display::Pegs,
        kPcMark,
        {1640, 2440},
        kPcName,
        {1510, 2640},
        kPcPoints,
        {1510, 2880},
        {740, 1020}},
    {"Style4",
        4,
        false,
        "Pink",
        1,
        "BOARDSPIX4-121",
        "",
        Display::Pegs,
        kPcMark,
        {1620, 2440},
        kPcName,
        {1500, 2640},
        kPcPoints,
        {1510, 2880},
        {740, 1020}},
    {"Style5",
        5,
        false,
        "Gold",
        2,
        "BOARDSPIX5-121",
        "",
        Display::Pegs,
        kPcMark,
        {1620, 2440},
        kPcName,
        {1500, 2640},
        kPcPoints,
        {1510, 2880},
        {740, 1020}},
    {"Style6Short",
        6,
        true,
        "Gold",
        2,
        "BOARDSPIX6-61",
        "",
        Display::Pegs,
        kPcMark,
        {1620, 2440},
        kPcName,
        {1500, 2640},
        kPcPoints,
        {1510, 2880},
        {740, 1020}},
    {"Style7",
        7,
        false,
        "Gold",
        6,
        "BOARDSPIX76",
        "",
        Display::Thermometers,
        kPcMark,
        {1620, 2440},
        kPcName,
        {1500, 2640},
        kPcPoints,
        {1510, 2880},
        {740, 20}},
    {"Style8BackThree",
        8,
        true,
        "Gold",
        3,
        "BOARDSPIX83",
        "",
        Display::Thermometers,
        kPcMark,
        {1620, 2440},
        kPcName,
        {1500, 2640},
        kPcPoints,
        {1510, 2880},
        {740, 20}},
    {"Style9",
        9,
        false,
        "White",
        4,
        "BOARDSPIX9",
        "BOARDSPIX9INV",
        Display::Bars,
        {1080, 1080},
        {1190, 4800},
        {960, 1320},
        {1070, 5040},
        {960, 1560},
        {1070, 5280},
        {100, 100}},
    {"Style10",
        10,
        true,
        "White",
        4,
        "BOARDSPIX10",
        "BOARDSPIX10INV",
        Display::Bars,
        {1080, 1080},
        {1190, 4800},
        {960, 1320},
        {1070, 5040},
        {960, 1560},
        {1070, 5280},
        {100, 100}},
    {"Style11",
        11,
        false,
        "White",
        4,
        "BOARDSPIX11",
        "BOARDSPIX11INV",
        Display::Bars,
        {1080, 1080},
        {1190, 4800},
        {960, 1320},
        {1070, 5040},
        {960, 1560},
        {1070, 5280},
        {100, 100}},
    {"Style12",
        12,
        false,
        "White",
        4,
        "BOARDSPIX12",
        "BOARDSPIX12INV",
        Display::Bars,
        {1080, 1080},
        {1190, 4800},
        {960, 1320},
        {1070, 5040},
        {960, 1560},
        {1070, 5280},
        {100, 100}},
};

// The fixture base is built before the member below, so the state, form and services the choice is
// given already exist, and they outlive it at the end of the test.
class BoardStyleChoiceTest : public fixtures::ChoiceFixture,
                             public ::testing::TestWithParam<BoardRow>
{
protected:
    void expectAt(const forms::Control& control, BoardSpot spot)
    {
        EXPECT_EQ(control.left(), Length(Twips {spot.left})) << control.name();
        EXPECT_EQ(control.top(), Length(Twips {spot.top})) << control.name();
    }

    BoardStyleChoice choice {state, form1, services, tools};
};

TEST_P(BoardStyleChoiceTest, BoardPutsItsPictureMarksAndScoreDisplays)
{
    const BoardRow& row = GetParam();
    state.SpeedGame = row.speedGame;
    services.colourSet = row.colourSet;
    services.cardBack = row.cardBack;
    windows::Form1Table& table = form1.table;
    // Starting the label at 100, 100 and visible makes both outcomes testable: boards 9 to 12 must
    // leave it at that spot, the others must move it, and each must hide it.
    table.LblWinner.move(Twips {100}, Twips {100});
    table.LblWinner.setVisible(true);

    ASSERT_TRUE(forms::click(form1.options.ImgBoardsPix[row.style]));

    EXPECT_EQ(state.BoardStyle, row.style);
    EXPECT_EQ(requested("Boardpix"), std::vector<std::string> {std::string(row.board)});
    EXPECT_EQ(requested("Boardpix29"),
        row.overlay.empty() ? std::vector<std::string> {}
                            : std::vector<std::string> {std::string(row.overlay)});
    expectAt(table.ImgOnBoardPC, row.pcMark);
    expectAt(table.ImgOnBoardPyr, row.playerMark);
    expectAt(table.LblOnBoardPC, row.pcName);
    expectAt(table.LblOnBoardPyr, row.playerName);
    expectAt(table.LblOnBoardPtsPC, row.pcPoints);
    expectAt(table.LblOnBoardPtsPyr, row.playerPoints);
    expectAt(table.LblWinner, row.winner);
    EXPECT_FALSE(table.LblWinner.visible());
    // The casts give the braced list a single element type; a range-for cannot deduce one from
    // image and label pointers mixed together.
    for (const forms::Control* mark : {static_cast<forms::Control*>(&table.ImgOnBoardPC),
             static_cast<forms::Control*>(&table.ImgOnBoardPyr),
             static_cast<forms::Control*>(&table.LblOnBoardPC),
             static_cast<forms::Control*>(&table.LblOnBoardPyr),
             static_cast<forms::Control*>(&table.LblOnBoardPtsPC),
             static_cast<forms::Control*>(&table.LblOnBoardPtsPyr)}) {
        EXPECT_TRUE(mark->visible()) << mark->name();
    }

    // Comparing with the flag tests both directions: style 7 fails if a peg is still shown, style
    // 1 if one is hidden.
    const bool pegs = row.display == Display::Pegs;
    for (const forms::Image* peg :
        {&table.ImgPeg1Com, &table.ImgPeg2Com, &table.ImgPeg1Player, &table.ImgPeg2Player}) {
        EXPECT_EQ(peg->visible(), pegs) << peg->name();
    }
    const bool thermometers = row.display == Display::Thermometers;
    for (const forms::Image* part :
        {&table.ImgThermoPC, &table.ImgThermoPlyr, &table.ImgBulbPC, &table.ImgBulbPlyr}) {
        EXPECT_EQ(part->visible(), thermometers) << part->name();
    }
    if (thermometers) {
        expectAt(table.ImgThermoPC, {0, 0});
        expectAt(table.ImgBulbPC, {0, 8000});
        expectAt(table.ImgThermoPlyr, {1880, 0});
        expectAt(table.ImgBulbPlyr, {1880, 8000});
    }
    const bool bars = row.display == Display::Bars;
    EXPECT_EQ(table.ImageBoard29inv.visible(), bars);
    EXPECT_EQ(table.Labe29Two.visible(), bars);
    EXPECT_EQ(table.Label29Nine.visible(), bars);
    if (bars) {
        expectAt(table.ImageBoard29inv, {0, 0});
        expectAt(table.Labe29Two, {0, 3900});
        expectAt(table.Label29Nine, {0, 8000});
        EXPECT_EQ(table.Labe29Two.width(), Length(Twips {2565}));
        EXPECT_EQ(table.Labe29Two.height(), Length(Twips {140}));
        EXPECT_EQ(table.Label29Nine.height(), Length(Twips {3740}));
    }

    // One click derives the board colours exactly once, and no marathon markers are placed because
    // the setup turns no marathon on.
    EXPECT_EQ(services.boardColourDerivations, 1);
    EXPECT_EQ(services.marathonMarkerPlacings, 0);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string> {"KXBOPSNEXT"});
    EXPECT_TRUE(form1.options.FrameCribOptions.enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Styles, BoardStyleChoiceTest, ::testing::ValuesIn(kBoardRows), [](const auto& info) {
        return std::string(info.param.name);
    });

class BoardStyleRulesTest : public fixtures::ChoiceFixture, public ::testing::Test
{
protected:
    BoardStyleChoice choice {state, form1, services, tools};
};

// The flag has to be on before the click; the count then goes to exactly one, where the same board
// without a marathon expects zero.
TEST_F(BoardStyleRulesTest, MarathonMarkersMoveToTheNewBoardDuringAMarathon)
{
    state.MarathonOn = true;
    ASSERT_TRUE(forms::click(form1.options.ImgBoardsPix[10]));
    EXPECT_EQ(services.marathonMarkerPlacings, 1);
}

// A data folder where no temporary picture file can be made (its name leads nowhere) keeps no
// board picture away, and the choice makes no file there.
TEST_F(BoardStyleRulesTest, DataFolderThatTakesNoFileStillChangesTheBoardPicture)
{
    // The link's target lies in a folder that does not exist, so opening this name for writing
    // fails even though the data folder itself can be written to.
    const std::filesystem::path temporary = dataFolder.path() / "QVXmix.tmp";
    std::filesystem::create_symlink(dataFolder.path() / "missing" / "QVXmix.tmp", temporary);
    ASSERT_TRUE(forms::click(form1.options.ImgBoardsPix[11]));

    EXPECT_EQ(requested("Boardpix"), std::vector<std::string> {"BOARDSPIX11"});
    EXPECT_EQ(requested("Boardpix29"), std::vector<std::string> {"BOARDSPIX11INV"});
    EXPECT_EQ(state.BoardStyle, 11);
    // exists() follows the link, so it turns true only if a file appeared at the target or took
    // the link's place.
    EXPECT_FALSE(std::filesystem::exists(temporary));
    // The one entry left is the link itself, so nothing was added beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.path()), {}), 1);
}

TEST_F(BoardStyleRulesTest, NothingHappensDuringAGameOrBeforeAPackIsLoaded)
{
    // Style 2 differs from the clicked 9, so a click that got through would show.
    state.BoardStyle = 2;
    services.noGameRunning = false;
    (void)forms::click(form1.options.ImgBoardsPix[9]);
    // Lifting the first obstacle leaves the missing pack as the sole reason for the second click
    // to do nothing.
    services.noGameRunning = true;
    services.loadedPack.clear();
    (void)forms::click(form1.options.ImgBoardsPix[9]);

    EXPECT_EQ(state.BoardStyle, 2);
    EXPECT_TRUE(services.pictureRequests.empty());
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_EQ(services.boardColourDerivations, 0);
}

} // namespace
} // namespace corvandel::shell
