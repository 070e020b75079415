// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StartupSettings.h"

#include "engine/StatisticsFile.h"
#include "platform/Random.h"
#include "shell/DecorativeCrib.h"
#include "shell/LanguageCaptionTable.h"
#include "shell/LanguageCaptions.h"
#include "shell/ShellState.h"
#include "shell/StartupServices.h"
#include "windows/Form1.h"
#include "windows/Form2.h"

#include <algorithm>
#include <array>
#include <string>

namespace corvandel::shell {

namespace {

using namespace forms::literals;

// Holds left positions only; the tops are the same for every board and stand in drawBoard.
struct BoardMarks
{
    forms::Twips pcMarkLeft;
    forms::Twips playerMarkLeft;
    forms::Twips pcLabelLeft;
    forms::Twips playerLabelLeft;
    forms::Twips pcPointsLeft;
    forms::Twips playerPointsLeft;
};

// Boards 1..3, then 4..6.
constexpr std::array<BoardMarks, 2> kBoardMarks = {{
    {760_tw, 1640_tw, 640_tw, 1510_tw, 640_tw, 1510_tw},
    {760_tw, 1620_tw, 640_tw, 1500_tw, 640_tw, 1510_tw},
}};

constexpr std::array<const char*, 4> kCardPacks = {"DECKONE", "DECKTWO", "DECKTHREE", "DECKFOUR"};

} // namespace

StartupSettings::StartupSettings(ShellState& state,
    windows::Form1& form1,
    windows::Form2& form2,
    std::filesystem::path dataFolder,
    Services services)
    : m_state(state)
    , m_form1(form1)
    , m_form2(form2)
    , m_dataFolder(std::move(dataFolder))
    , m_services(services)
{ }

// The order of the four steps matters: the record gives the game length that picks the board
// picture, and the card pack must be in the picture bank before the crib takes its faces from
// there.
void StartupSettings::LoadStartupSettings()
{
    if (m_state.holdsSingleInstance) {
        restoreRecord();
        drawBoard();
        drawCardPack();
        layDecorativeCrib();
    } else {
        // A second copy reads no record and draws nothing. The set-up timer below must still start
        // for it, since it is setupTick that sees this marker and quits.
        m_state.SecondInstanceMarker = "Loading Twice";
    }
    // The first call starts the count and the timer. A later one finds the stage already set, so
    // it reads the settings again without repeating the start-up.
    if (m_state.StartupStage.empty()) {
        m_state.SetupTicks = 0;
        m_form1.start.TimerSetupz.setEnabled(true);
        m_state.StartupStage = "SetupLoading";
    }
    m_services.captions.ApplyLanguageCaptions();
}

void StartupSettings::restoreRecord()
{
    const engine::StatisticsRecord record = engine::readStatisticsFile(m_dataFolder).record;

    m_state.LanguageIsFrench = record.isFrench();
    m_form2.setCaption(m_state.LanguageIsFrench ? "À-Propos Rideror" : "About Cribbage");

    m_state.SpeedGame = record.isSpeedGame();
    m_state.SkunkOn = !m_state.SpeedGame;
    showGameLength();

    m_state.MarathonOn = record.isMarathonOn();
    windows::Form1Table& table = m_form1.table;
    windows::Form1Options& options = m_form1.options;
    for (int length = 1; length <= 10; ++length) {
        options.LblColorNumero[length].setBackStyle(forms::BackStyle::Transparent);
    }
    if (m_state.MarathonOn) {
        m_state.MarathonLength = record.MarathonLength;
        circleMarathonLength();
        m_services.engine.restoreStatistics(
            record.statistics, record.PlayerMarathonWins, record.ComputerMarathonWins);
        m_services.engine.PlaceMarathonMarkers();
    } else {
        m_state.MarathonLength = 1;
        // Without a marathon the wins in the record are passed over and 0 is handed on for both
        // sides. The length falls back to 1, which puts the ring round the first label.
        m_services.engine.restoreStatistics(record.statistics, 0, 0);
        table.ImgGWP.setVisible(false);
        table.ImgGWC.setVisible(false);
        circleMarathonLength();
    }
}

// The chosen game length and skunk rule are the bold ones of their pairs.
void StartupSettings::showGameLength()
{
    windows::Form1Options& options = m_form1.options;
    // One index serves both pairs because the skunk rule is on exactly when the game is not a
    // speed game: a speed game makes entry 1 bold in each pair, the long game entry 0.
    const int chosen = m_state.SpeedGame ? 1 : 0;
    for (int choice = 0; choice <= 1; ++choice) {
        options.LblSkunkYN[choice].setFontBold(choice == chosen);
        options.LblSpeedGameYN[choice].setFontBold(choice == chosen);
    }
    m_form1.layout.LblinfoPts.setCaption(
        captions::gameLength(m_state.LanguageIsFrench, m_state.SpeedGame));
}

// The ring round the marathon length sits 60 twips left of and above its label.
void StartupSettings::circleMarathonLength()
{
    windows::Form1Options& options = m_form1.options;
    // A length outside the ten labels is brought to the nearest one, so 0 is ringed at label 1 and
    // 25 at label 10. MarathonLength itself is not changed.
    const forms::Label& length = options.LblColorNumero[std::clamp(m_state.MarathonLength, 1, 10)];
    options.ShapeMarathon.move(length.left() - 60_tw, length.top() - 60_tw);
}

void StartupSettings::drawBoard()
{
    m_state.BoardStyle = m_services.random.roll(6);
    const BoardMarks& marks = kBoardMarks[m_state.BoardStyle <= 3 ? 0 : 1];
    windows::Form1Table& table = m_form1.table;
    table.ImgOnBoardPC.move(marks.pcMarkLeft, 2440_tw);
    table.ImgOnBoardPyr.move(marks.playerMarkLeft, 2440_tw);
    table.LblOnBoardPC.move(marks.pcLabelLeft, 2640_tw);
    table.LblOnBoardPyr.move(marks.playerLabelLeft, 2640_tw);
    table.LblOnBoardPtsPC.move(marks.pcPointsLeft, 2880_tw);
    table.LblOnBoardPtsPyr.move(marks.playerPointsLeft, 2880_tw);

    // Pictures decode from memory: no temporary file stands in the way of the board.
    const std::string board =
        "BOARDSPIX" + std::to_string(m_state.BoardStyle) + (m_state.SpeedGame ? "-61" : "-121");
    // Style 4 in a speed game asks for BOARDSPIX4-61, style 2 in a long game for BOARDSPIX2-121.
    m_services.pictures.LoadResourcePicture("Boardpix", board);
}

void StartupSettings::drawCardPack()
{
    windows::Form1Options& options = m_form1.options;
    for (int pack = 1; pack <= 4; ++pack) {
        options.LblPaquets[pack].setFontBold(false);
    }
    // Two rolls lead to each pack: by whole division (1 + 1) / 2 and (2 + 1) / 2 both give 1,
    // while 7 and 8 both give 4. The labels count from 1 and kCardPacks from 0.
    const int pack = (m_services.random.roll(8) + 1) / 2;
    m_state.CardPackName = kCardPacks[static_cast<std::size_t>(pack - 1)];
    options.LblPaquets[pack].setFontBold(true);
    // Takes no argument and works from CardPackName, so the name has to be stored first.
    m_services.pictures.LoadCardPack();
}

void StartupSettings::layDecorativeCrib()
{
    const int f = m_services.random.roll(4);
    const int g = m_services.random.roll(4);
    const DecorativeCrib crib = decorativeCrib(f, g);
    windows::Form1Table& table = m_form1.table;
    table.imgDeckBackCrib.setPicture(m_services.pictures.cardFace(crib.startCard));
    for (int slot = 1; slot <= 4; ++slot) {
        // The card slots count from 1 while the crib array counts from 0.
        table.ImgCribCard[slot].setPicture(
            m_services.pictures.cardFace(crib.crib[static_cast<std::size_t>(slot - 1)]));
    }
}

} // namespace corvandel::shell
