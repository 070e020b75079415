// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StartupSettings.h"

#include "engine/CardBank.h"
#include "engine/HandCounter.h"
#include "engine/StatisticsFile.h"
#include "shell/DecorativeCrib.h"
#include "shell/StartupRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace corvandel::shell {
namespace {

using namespace std::chrono_literals;
using testing::StartupRig;

// The main window loads at the tenth second: the settings are read then.
constexpr auto kMainWindowLoaded = 10000ms;

// Reads the whole file as raw bytes, so that two readings can be compared. A file that cannot be
// opened gives an empty vector, not an error.
std::vector<char> fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct StoredSettings
{
    std::int16_t languageCode;
    std::int16_t gameLengthCode;
    std::uint8_t marathonCode;
    std::int16_t MarathonLength;
    std::int16_t PlayerMarathonWins;
};

// What the start-up must make of the stored codes. In the table's rows SkunkOn is the opposite of
// SpeedGame, and without a marathon the length is 1 and the wins are 0.
struct RestoredSettings
{
    bool LanguageIsFrench;
    bool SpeedGame;
    bool SkunkOn;
    bool MarathonOn;
    int MarathonLength;
    int PlayerMarathonWins;
};

struct RecordRow
{
    const char* name;
    StoredSettings stored;
    RestoredSettings restored;
    const char* panelCaption;
    const char* gameLengthLabel;
};

// Codes: language 0 English; game length 0 a game of 121; marathon 1 running.
constexpr RecordRow kRecords[] = {
    {"EnglishOf121",
        {0, 0, 0, 1, 0},
        {false, false, true, false, 1, 0},
        "About Cribbage",
        "Game 121 Points"},
    {"FrenchOf61",
        {1, 1, 0, 1, 0},
        {true, true, false, false, 1, 0},
        "À-Propos Rideror",
        "Match 61 Points"},
    {"LanguageCodeTwoIsFrench",
        {2, 0, 0, 1, 0},
        {true, false, true, false, 1, 0},
        "À-Propos Rideror",
        "Match 121 Points"},
    {"LengthCodeFiveIsSixtyOne",
        {0, 5, 0, 1, 0},
        {false, true, false, false, 1, 0},
        "About Cribbage",
        "Game 61 Points"},
    {"MarathonInProgress",
        {0, 0, 1, 5, 3},
        {false, false, true, true, 5, 3},
        "About Cribbage",
        "Game 121 Points"},
    {"MarathonOffForgetsItsLength",
        {0, 0, 0, 7, 2},
        {false, false, true, false, 1, 0},
        "About Cribbage",
        "Game 121 Points"},
};

class RestoredRecordTest : public ::testing::TestWithParam<RecordRow>
{ };

// A language or game length code other than 0 counts as set in these rows: 2 gives French and 5 a
// game of 61. With the marathon off, a stored length of 7 and 2 wins come back as length 1 and 0
// wins. The record must be written before the launch, since the main window's load reads it.
TEST_P(RestoredRecordTest, RestoresTheSettingsAndStatistics)
{
    const RecordRow& row = GetParam();
    const RestoredSettings& restored = row.restored;
    StartupRig rig;
    engine::StatisticsRecord record;
    record.languageCode = row.stored.languageCode;
    record.gameLengthCode = row.stored.gameLengthCode;
    record.marathonCode = row.stored.marathonCode;
    record.MarathonLength = row.stored.MarathonLength;
    record.PlayerMarathonWins = row.stored.PlayerMarathonWins;
    // Not 0, so that the restored value shows whether a marathon that is off drops its wins.
    record.ComputerMarathonWins = 1;
    record.statistics.PlayerGamesWon = 7;
    record.statistics.ComputerGamesWon = 4;
    record.statistics.PlayerScoreHistory[0] = 121;
    record.statistics.ComputerScoreHistory[0] = 97;
    ASSERT_TRUE(engine::writeStatisticsFile(rig.folder.path(), record));

    rig.script({});
    rig.launch();
    rig.advanceTo(kMainWindowLoaded);

    EXPECT_EQ(rig.state.LanguageIsFrench, restored.LanguageIsFrench);
    EXPECT_EQ(rig.state.SpeedGame, restored.SpeedGame);
    EXPECT_EQ(rig.state.SkunkOn, restored.SkunkOn);
    EXPECT_EQ(rig.state.MarathonOn, restored.MarathonOn);
    EXPECT_EQ(rig.state.MarathonLength, restored.MarathonLength);
    EXPECT_EQ(rig.form2.caption(), row.panelCaption);
    EXPECT_EQ(
        rig.form1.start.LblTranslate.caption(), restored.LanguageIsFrench ? "English" : "Francais");
    EXPECT_EQ(rig.services.restores, 1);
    EXPECT_EQ(rig.services.statistics.PlayerGamesWon, 7);
    EXPECT_EQ(rig.services.statistics.ComputerGamesWon, 4);
    EXPECT_EQ(rig.services.statistics.PlayerScoreHistory[0], 121);
    EXPECT_EQ(rig.services.playerMarathonWins, restored.PlayerMarathonWins);
    EXPECT_EQ(rig.services.computerMarathonWins, restored.MarathonOn ? 1 : 0);
    // The markers are placed for a running marathon only; otherwise the two pictures below must be
    // hidden.
    EXPECT_EQ(rig.services.markerPlacements, restored.MarathonOn ? 1 : 0);
    if (!restored.MarathonOn) {
        EXPECT_FALSE(rig.form1.table.ImgGWP.visible());
        EXPECT_FALSE(rig.form1.table.ImgGWC.visible());
    }

    const windows::Form1Options& options = rig.form1.options;
    // Serves both pairs of labels, because a game of 61 goes without skunks. Index 1 means speed
    // game on in the first pair but skunk off in the second, so for a game of 121 index 0 is bold
    // in both.
    const int chosen = restored.SpeedGame ? 1 : 0;
    EXPECT_TRUE(options.LblSpeedGameYN[chosen].font().bold);
    EXPECT_FALSE(options.LblSpeedGameYN[1 - chosen].font().bold);
    EXPECT_TRUE(options.LblSkunkYN[chosen].font().bold);
    EXPECT_FALSE(options.LblSkunkYN[1 - chosen].font().bold);
    EXPECT_EQ(rig.form1.layout.LblinfoPts.caption(), row.gameLengthLabel);
    // The ring lies 60 twips left of and above the marathon length's number.
    const forms::Label& length = options.LblColorNumero[restored.MarathonLength];
    EXPECT_EQ(options.ShapeMarathon.left(), length.left() - forms::Twips {60});
    EXPECT_EQ(options.ShapeMarathon.top(), length.top() - forms::Twips {60});
    EXPECT_EQ(length.backStyle(), forms::BackStyle::Transparent);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RestoredRecordTest, ::testing::ValuesIn(kRecords), [](const auto& info) {
        return std::string(info.param.name);
    });

struct DamagedRow
{
    const char* name;
    std::vector<unsigned char> bytes;
    bool french;
    bool speedGame;
    // Read from offset 8 with the lowest byte first: 5, 0, 0, 0 there gives 5.
    std::int32_t playerWins;
    bool marathon;
    int marathonLength;
};

// Builds a record in which only the marathon length varies, so a row shows whether a bad length
// harms its neighbours. Lengths 1 and 40 turn the marathon off and set the length to 1, while 4 is
// kept. French and the three wins survive in the three rows.
std::vector<unsigned char> marathonRecord(std::uint8_t length)
{
    std::vector<unsigned char> bytes(75, 0);
    bytes[0] = 1; // French
    bytes[8] = 3; // three player wins
    bytes[44] = 1; // marathon on
    bytes[45] = length;
    return bytes;
}

// A damaged field takes its default and the sound ones keep their values; a record cut short
// keeps the fields it holds, and those past its end read as 0.
const DamagedRow kDamaged[] = {
    {"Empty", {}, false, false, 0, false, 1},
    {"Truncated", {1, 0, 1, 0, 9, 0, 0, 0}, true, true, 0, false, 1},
    {"TruncatedAfterThePlayersWins",
        {0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0},
        false,
        false,
        5,
        false,
        1},
    {"MarathonLengthOutOfRange", marathonRecord(40), true, false, 3, false, 1},
    {"MarathonOfOneGame", marathonRecord(1), true, false, 3, false, 1},
    {"MarathonOfFourGames", marathonRecord(4), true, false, 3, true, 4},
    {"ScoreOutOfRange",
        [] {
            // A score of 121 is kept in RestoredRecordTest, but 130 falls back to 0 while the two
            // wins in the same record stay.
            std::vector<unsigned char> bytes(75, 0);
            bytes[8] = 2; // two player wins
            bytes[20] = 130; // the last game's player score
            return bytes;
        }(),
        false,
        false,
        2,
        false,
        1},
    // Every code is set; every number is out of its range.
    {"Garbage", std::vector<unsigned char>(300, 0xEE), true, true, 0, false, 1},
};

class DamagedRecordTest : public ::testing::TestWithParam<DamagedRow>
{ };

// Puts the bytes in the file as they are, without writeStatisticsFile, and runs the start-up to
// its end. Whatever a row's bytes hold, the state must reach CribGameLoaded and the main window
// must be enabled.
TEST_P(DamagedRecordTest, KeepsTheSoundFieldsAndTheStartUpGoesOn)
{
    const DamagedRow& row = GetParam();
    StartupRig rig;
    {
        // The inner block closes the stream, so the bytes are in the file before startUp() reads
        // it.
        std::ofstream out(rig.folder.path() / "QVXcribstats.bin", std::ios::binary);
        out.write(reinterpret_cast<const char*>(row.bytes.data()),
            static_cast<std::streamsize>(row.bytes.size()));
    }
    rig.startUp();

    EXPECT_EQ(rig.state.LanguageIsFrench, row.french);
    EXPECT_EQ(rig.state.SpeedGame, row.speedGame);
    EXPECT_EQ(rig.state.SkunkOn, !row.speedGame);
    EXPECT_EQ(rig.state.MarathonOn, row.marathon);
    EXPECT_EQ(rig.state.MarathonLength, row.marathonLength);
    EXPECT_EQ(rig.services.statistics.PlayerGamesWon, row.playerWins);
    EXPECT_EQ(rig.services.statistics.PlayerScoreHistory, (std::array<std::uint8_t, 12> {}));
    EXPECT_EQ(rig.state.StartupState, "CribGameLoaded");
    EXPECT_TRUE(rig.form1.enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedRecordTest, ::testing::ValuesIn(kDamaged), [](const auto& info) {
        return std::string(info.param.name);
    });

// With no statistics file the start-up creates one of 0 bytes and goes on in English. The next
// start then reads an empty file, the case that the Empty row of kDamaged covers.
TEST(StartupSettingsTest, FirstStartMakesAnEmptyFileAndNoBackupFolder)
{
    StartupRig rig;
    rig.script({});
    rig.launch();
    rig.advanceTo(kMainWindowLoaded);
    const auto main = rig.folder.path() / "QVXcribstats.bin";
    ASSERT_TRUE(std::filesystem::exists(main));
    EXPECT_EQ(std::filesystem::file_size(main), 0u);
    EXPECT_FALSE(std::filesystem::exists(rig.folder.path() / "Stats"));
    EXPECT_FALSE(rig.state.LanguageIsFrench);
}

// Runs past the second copy's end at 11500 ms and checks that the file was neither changed nor
// rewritten. The bytes alone would not show a rewrite with the same content, so the write time is
// compared as well.
TEST(StartupSettingsTest, SecondCopyLeavesTheStatisticsFileAlone)
{
    StartupRig rig;
    engine::StatisticsRecord record;
    record.languageCode = 1;
    record.statistics.PlayerGamesWon = 2;
    ASSERT_TRUE(engine::writeStatisticsFile(rig.folder.path(), record));
    const auto main = rig.folder.path() / "QVXcribstats.bin";
    const std::vector<char> before = fileBytes(main);
    const auto writtenAt = std::filesystem::last_write_time(main);

    rig.machine.setOtherCopyRunning(true);
    rig.random.pushRoll(1, 17);
    rig.launch();
    rig.advanceTo(12000ms);

    EXPECT_EQ(rig.services.programEnds, 1);
    EXPECT_EQ(rig.services.restores, 0);
    EXPECT_EQ(fileBytes(main), before);
    EXPECT_EQ(std::filesystem::last_write_time(main), writtenAt);
    EXPECT_FALSE(std::filesystem::exists(rig.folder.path() / "QVXmix.tmp"));
}

// A drawn board from 1 to 6 and a game length, with the picture name they give together and two
// positions in twips that depend on the board.
struct StartBoardRow
{
    const char* name;
    int board;
    bool speedGame;
    const char* picture;
    int playerMarkLeft;
    int playerLabelLeft;
};

constexpr StartBoardRow kBoards[] = {
    {"FirstOf121", 1, false, "BOARDSPIX1-121", 1640, 1510},
    {"ThirdOf61", 3, true, "BOARDSPIX3-61", 1640, 1510},
    {"FourthMovesThePlayersMarks", 4, false, "BOARDSPIX4-121", 1620, 1500},
    {"SixthOf61", 6, true, "BOARDSPIX6-61", 1620, 1500},
};

class DrawnBoardTest : public ::testing::TestWithParam<StartBoardRow>
{ };

// The game length comes from the record and the board from the draw, so both must be in place
// before the launch: board 3 with a game of 61 gives BOARDSPIX3-61. In the rows for boards 4 and 6
// the player's mark stands at 1620 instead of 1640 and its label at 1500 instead of 1510.
TEST_P(DrawnBoardTest, RequestsTheBoardOfTheGameLengthAndPlacesItsMarks)
{
    const StartBoardRow& row = GetParam();
    StartupRig rig;
    engine::StatisticsRecord record;
    record.gameLengthCode = row.speedGame ? 1 : 0;
    ASSERT_TRUE(engine::writeStatisticsFile(rig.folder.path(), record));
    rig.script({.board = row.board});
    rig.launch();
    rig.advanceTo(kMainWindowLoaded);

    EXPECT_EQ(rig.state.BoardStyle, row.board);
    using Request = std::pair<std::string, std::string>;
    // Searched for, not compared as a whole list, because the splash's three requests come first.
    EXPECT_NE(std::find(rig.pictures.requests.begin(),
                  rig.pictures.requests.end(),
                  Request("Boardpix", row.picture)),
        rig.pictures.requests.end());
    const windows::Form1Table& table = rig.form1.table;
    EXPECT_EQ(table.ImgOnBoardPC.left().twips().value, 760);
    EXPECT_EQ(table.ImgOnBoardPyr.left().twips().value, row.playerMarkLeft);
    EXPECT_EQ(table.LblOnBoardPyr.left().twips().value, row.playerLabelLeft);
    EXPECT_EQ(table.LblOnBoardPtsPyr.left().twips().value, 1510);
    EXPECT_EQ(table.LblOnBoardPtsPC.top().twips().value, 2880);
}

// A temporary picture file that cannot be made (its name leads nowhere) keeps no board away.
TEST(StartupSettingsTest, BoardIsRequestedWhereNoTemporaryPictureFileCanBeMade)
{
    StartupRig rig;
    // The link points into a folder that does not exist, so opening the file through it for
    // writing fails. Making the link itself works, as its target need not exist.
    std::filesystem::create_symlink(
        rig.folder.path() / "missing" / "QVXmix.tmp", rig.folder.path() / "QVXmix.tmp");
    rig.script({.board = 2});
    rig.launch();
    rig.advanceTo(kMainWindowLoaded);

    using Request = std::pair<std::string, std::string>;
    EXPECT_NE(std::find(rig.pictures.requests.begin(),
                  rig.pictures.requests.end(),
                  Request("Boardpix", "BOARDSPIX2-121")),
        rig.pictures.requests.end());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, DrawnBoardTest, ::testing::ValuesIn(kBoards), [](const auto& info) {
        return std::string(info.param.name);
    });

// Two draws share a pack. In the rows the pack is (draw + 1) / 2 in whole numbers, so 3 gives 2, 6
// gives 3, and 7 and 8 both give 4.
struct PackRow
{
    const char* name;
    int draw;
    const char* CardPackName;
    int boldPack;
};

constexpr PackRow kPacks[] = {
    {"OneGivesFirst", 1, "DECKONE", 1},
    {"TwoGivesFirst", 2, "DECKONE", 1},
    {"ThreeGivesSecond", 3, "DECKTWO", 2},
    {"SixGivesThird", 6, "DECKTHREE", 3},
    {"SevenGivesFourth", 7, "DECKFOUR", 4},
    {"EightGivesFourth", 8, "DECKFOUR", 4},
};

class DrawnPackTest : public ::testing::TestWithParam<PackRow>
{ };

TEST_P(DrawnPackTest, LoadsTheDrawnPackAtEveryStart)
{
    const PackRow& row = GetParam();
    StartupRig rig;
    rig.script({.pack = row.draw});
    rig.launch();
    rig.advanceTo(kMainWindowLoaded);
    EXPECT_EQ(rig.state.CardPackName, row.CardPackName);
    EXPECT_EQ(rig.pictures.cardPackLoads, 1);
    for (int pack = 1; pack <= 4; ++pack) {
        EXPECT_EQ(rig.form1.options.LblPaquets[pack].font().bold, pack == row.boldPack) << pack;
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, DrawnPackTest, ::testing::ValuesIn(kPacks), [](const auto& info) {
    return std::string(info.param.name);
});

// Goes through the 16 pairs of suit and order. Three fives and a jack, with the fourth five in the
// jack's suit as start card, make the highest cribbage hand: eight fifteens count 16, the six
// pairs of fives 12 and the jack 1, together 29.
TEST(DecorativeCribTest, EveryDrawCountsTwentyNine)
{
    for (int f = 1; f <= 4; ++f) {
        for (int g = 1; g <= 4; ++g) {
            const DecorativeCrib crib = decorativeCrib(f, g);
            const std::array<common::Card, 4> cards = {engine::cardFromBank(crib.crib[0]),
                engine::cardFromBank(crib.crib[1]),
                engine::cardFromBank(crib.crib[2]),
                engine::cardFromBank(crib.crib[3])};
            const engine::HandCount count = engine::HighCombos(
                cards, engine::cardFromBank(crib.startCard), engine::CountedHand::CribPlyr);
            EXPECT_EQ(count.total(), 29) << "f " << f << ", g " << g;
        }
    }
}

// The card numbers that a suit draw f and an order draw g must show. The fives are 5, 18, 31 and
// 44, 13 apart, and the jack of a suit lies 6 above its five: start card 44 goes with jack 50.
struct CribRow
{
    const char* name;
    int f;
    int g;
    int startCard;
    std::array<int, 4> crib;
};

// In these rows an order draw of 1 or 2 gives the first order and 3 or 4 the second. For hearts
// the first is 5, 18, 31 and the second 31, 18, 5, with the jack in front both times.
constexpr CribRow kCribs[] = {
    {"HeartsFirstOrder", 1, 2, 44, {50, 5, 18, 31}},
    {"HeartsSecondOrder", 1, 3, 44, {50, 31, 18, 5}},
    {"DiamondsFirstOrder", 2, 1, 18, {24, 5, 44, 31}},
    {"ClubsSecondOrder", 3, 4, 31, {37, 44, 5, 18}},
    {"SpadesFirstOrder", 4, 2, 5, {11, 18, 31, 44}},
};

class DecorativeCribOnTheTableTest : public ::testing::TestWithParam<CribRow>
{ };

// Compares the controls' pictures with those of cardFace, which works because the recorder hands
// out the same object for a card at each request.
TEST_P(DecorativeCribOnTheTableTest, ShowsTheDrawnFivesAndJack)
{
    const CribRow& row = GetParam();
    StartupRig rig;
    rig.script({.cribSuit = row.f, .cribOrder = row.g});
    rig.launch();
    rig.advanceTo(kMainWindowLoaded);
    const windows::Form1Table& table = rig.form1.table;
    EXPECT_EQ(
        table.imgDeckBackCrib.picture(), rig.pictures.cardFace(common::CardNumber(row.startCard)));
    // The crib's controls count from 1 and the row's array from 0, hence the slot - 1.
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(table.ImgCribCard[slot].picture(),
            rig.pictures.cardFace(common::CardNumber(row.crib[static_cast<std::size_t>(slot - 1)])))
            << "slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Draws, DecorativeCribOnTheTableTest, ::testing::ValuesIn(kCribs), [](const auto& info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace corvandel::shell
