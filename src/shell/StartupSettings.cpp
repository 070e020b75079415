// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StartupSettings.h"

#include "engine/StatisticsFile.h"
#include "platform/Random.h"
#include "shell/DecorativeCrib.h"
#include "shell/FileUtilities.h"
#include "shell/LanguageCaptions.h"
#include "shell/ShellState.h"
#include "shell/StartupServices.h"
#include "shell/UtilitiesState.h"
#include "windows/Form1.h"
#include "windows/Form2.h"

#include <array>
#include <string>

namespace corvandel::shell {

namespace {

using namespace forms::literals;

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

void StartupSettings::LoadStartupSettings()
{
    if (m_state.holdsSingleInstance) {
        restoreRecord();
        drawBoard();
        drawCardPack();
        layDecorativeCrib();
    } else {
        m_state.SecondInstanceMarker = "Loading Twice";
    }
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

    m_state.MarathonOn = record.isMarathonOn();
    windows::Form1Table& table = m_form1.table;
    if (m_state.MarathonOn) {
        m_state.MarathonLength = record.MarathonLength;
        m_services.engine.restoreStatistics(
            record.statistics, record.PlayerMarathonWins, record.ComputerMarathonWins);
        m_services.engine.PlaceMarathonMarkers();
    } else {
        m_state.MarathonLength = 1;
        m_services.engine.restoreStatistics(record.statistics, 0, 0);
        table.ImgGWP.setVisible(false);
        table.ImgGWC.setVisible(false);
    }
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

    if (pictureFileReady()) {
        const std::string board =
            "BOARDSPIX" + std::to_string(m_state.BoardStyle) + (m_state.SpeedGame ? "-61" : "-121");
        m_services.pictures.LoadResourcePicture("Boardpix", board);
    }
}

void StartupSettings::drawCardPack()
{
    const int draw = m_services.random.roll(8);
    m_state.CardPackName = kCardPacks[static_cast<std::size_t>((draw - 1) / 2)];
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
        table.ImgCribCard[slot].setPicture(
            m_services.pictures.cardFace(crib.crib[static_cast<std::size_t>(slot - 1)]));
    }
}

bool StartupSettings::pictureFileReady()
{
    const std::filesystem::path path = m_services.files.dataFile("QVXmix.tmp");
    m_services.files.EnsureFileExists(path);
    if (m_services.utilities.FileCheckResult == "Again") {
        m_services.files.EnsureFileExists(path);
    }
    return m_services.utilities.FileCheckResult == "YES";
}

} // namespace corvandel::shell
