// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StatisticsScreen.h"

#include "forms/Desktop.h"
#include "platform/Random.h"
#include "shell/HoverLooks.h"
#include "shell/PanelWindow.h"
#include "shell/ScreenServices.h"
#include "shell/ShellState.h"
#include "shell/SoundEffects.h"
#include "shell/StatisticsView.h"
#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/PanelPlacement.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace corvandel::shell {

namespace {

using namespace forms::literals;

// The colour code of the board pictures' names, "" for a colour set without pictures.
std::string_view boardColourCode(std::string_view colourSet)
{
    // The codes end the resource names that loadBoardPictures builds: Gold gives SCRBCKGOLD and
    // SCRBOARDGOLD.
    constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kCodes {{
        {"Blue", "BLU"},
        {"Gold", "GOLD"},
        {"Green", "GRN"},
        {"Orange", "ORNG"},
        {"Pink", "PINK"},
        {"Purple", "PPL"},
        {"White", "WHT"},
    }};
    for (const auto& [set, code] : kCodes) {
        if (set == colourSet) {
            return code;
        }
    }
    return {};
}

// A run of the backdrop's small suit pictures, first..last.
struct SuitRun
{
    int first;
    int last;
};

// Both ends of a run count, so these four hold 8 + 4 + 12 + 12 = 36 pictures. Runs of one table
// must not overlap, or a picture in two of them would be drawn twice as often.
constexpr std::array<SuitRun, 4> kBlueGold {{{1, 8}, {13, 16}, {21, 32}, {41, 52}}};
constexpr std::array<SuitRun, 4> kGreen {{{13, 20}, {25, 32}, {37, 40}, {49, 52}}};
constexpr std::array<SuitRun, 3> kOrange {{{13, 16}, {25, 32}, {49, 52}}};
constexpr std::array<SuitRun, 4> kPink {{{9, 12}, {21, 28}, {33, 36}, {41, 44}}};
constexpr std::array<SuitRun, 4> kPurple {{{5, 12}, {21, 28}, {33, 36}, {41, 44}}};
constexpr std::array<SuitRun, 1> kEvery {{{1, 52}}};

// The small suit pictures that go with a colour set, in order.
std::span<const SuitRun> suitRuns(std::string_view colourSet)
{
    if (colourSet == "Blue" || colourSet == "Gold") {
        return kBlueGold;
    }
    if (colourSet == "Green") {
        return kGreen;
    }
    if (colourSet == "Orange") {
        return kOrange;
    }
    if (colourSet == "Pink") {
        return kPink;
    }
    if (colourSet == "Purple") {
        return kPurple;
    }
    // White, and a set named nowhere above, draw from all 52.
    return kEvery;
}

} // namespace

// Hooks the options label that opens the screen and the controls that close it or follow the
// pointer. The handlers capture this, so the object must stay where it is for as long as they are
// set.
StatisticsScreen::StatisticsScreen(const ShellState& state,
    windows::Form1& form1,
    windows::Form2& form2,
    PanelScreenServices& services,
    platform::Random& random,
    UtilitiesState& utilities,
    SoundEffects& sounds)
    : m_state(state)
    , m_form1(form1)
    , m_form2(form2)
    , m_services(services)
    , m_random(random)
    , m_utilities(utilities)
    , m_sounds(sounds)
{
    windows::Form2Statistics& screen = m_form2.statistics;
    m_form1.options.LblHighScores.onClick = [this] { LblHighScores_Click(); };
    screen.ImgHideScores.onClick = [this] { ImgHideScores_Click(); };
    screen.ImgHideScores.onMouseMove = [this](const forms::MouseEvent&) { showCloseBox(true); };
    // A move over the frame or the backdrop is what ends the close box's hover look; no handler is
    // set for the pointer leaving the box itself.
    screen.FrameHighScores.onMouseMove = [this](const forms::MouseEvent&) { showCloseBox(false); };
    screen.ImgFrameHSBckpic.onMouseMove = [this](const forms::MouseEvent&) { showCloseBox(false); };
}

// The forms are only referred to and can outlive this object, so a handler left in place would
// call through a dead pointer.
StatisticsScreen::~StatisticsScreen()
{
    windows::Form2Statistics& screen = m_form2.statistics;
    m_form1.options.LblHighScores.onClick = nullptr;
    screen.ImgHideScores.onClick = nullptr;
    screen.ImgHideScores.onMouseMove = nullptr;
    screen.FrameHighScores.onMouseMove = nullptr;
    screen.ImgFrameHSBckpic.onMouseMove = nullptr;
}

// Fills, sizes and places the panel window first and shows it modally as the last step. The main
// window disabled here is enabled again by ImgHideScores_Click.
void StatisticsScreen::LblHighScores_Click()
{
    windows::Form2Statistics& screen = m_form2.statistics;
    m_form1.setEnabled(false);
    m_form1.options.FrameOptions.setVisible(false);
    playSound("KXBMNU");

    loadBoardPictures();

    // The backdrop is raised first and the close box after it; the other way round the backdrop
    // would cover the box.
    screen.ImgFrameHSBckpic.move(0_tw, 0_tw);
    screen.ImgFrameHSBckpic.bringToFront();
    screen.ImgHideScores.bringToFront();
    screen.FrameHighScores.setBackColor(forms::colours::kButtonFace);
    m_form2.setBackColor(forms::colours::kButtonFace);
    screen.ImgSBtitle.setPicture(m_form1.layout.ImgTop2.picture());
    hideOtherPanels(m_form2, screen.FrameHighScores);

    writeStatistics();
    m_services.colourStatisticsTexts();
    showCloseBox(false);

    // The frame is 10 twips larger than the window each way, so it reaches past the window's right
    // and bottom edges.
    screen.FrameHighScores.move(0_tw, 0_tw, 5540_tw, 5540_tw);
    m_form2.setWidth(5530_tw);
    m_form2.setHeight(5530_tw);
    screen.FrameHighScores.setVisible(true);
    screen.FrameHighScores.bringToFront();

    drawSuitPicture();

    // Reads the width and height set above, so the placing has to follow the sizing.
    const forms::Point place = windows::CentrePanelOnHand(
        m_form1, {m_form2.width(), m_form2.height()}, m_form2.desktop().screenHeight());
    m_form2.move(place.x, place.y);

    m_form2.setCaption(m_state.LanguageIsFrench ? "Rideror Pointages" : "Cribbage Scores");
    setBoldWhenDifferent(m_form1.options.LblHighScores, false);
    m_form2.bringToFront();
    m_form2.showModal(m_form1, {});
}

// Loads the two pictures that carry the code of the current colour set. A set without a code
// returns before either load, so no resource name without a code is ever asked for.
void StatisticsScreen::loadBoardPictures()
{
    const std::string_view code = boardColourCode(m_services.CurrentColourSet());
    if (code.empty()) {
        return;
    }
    m_services.LoadResourcePicture("SBB-pic", "SCRBCK" + std::string(code));
    m_services.LoadResourcePicture("SBF-pic", "SCRBOARD" + std::string(code));
}

void StatisticsScreen::writeStatistics()
{
    windows::Form2Statistics& screen = m_form2.statistics;
    // Every row label is set to bold before the new captions go in, whatever look it had at the
    // last showing.
    for (forms::ControlArray<forms::Label>* column : screen.rowColumns()) {
        for (int row = 1; row <= 12; ++row) {
            setBoldWhenDifferent((*column)[row], true);
        }
    }

    const StatisticsView view = statisticsView(m_services.statistics(), m_state.LanguageIsFrench);
    screen.LblWinsTotalPC.setCaption(view.VictoriesWord);
    screen.LblWinsTotalPlyr.setCaption(view.VictoriesWord);
    for (int row = 1; row <= 12; ++row) {
        // The label rows count from 1 and the view's rows from 0, so label 12 takes element 11.
        const StatisticsRowView& values = view.rows[static_cast<std::size_t>(row - 1)];
        screen.LblScorePlyr[row].setCaption(values.PlayerScore);
        screen.LblScorePC[row].setCaption(values.ComputerScore);
        screen.LblHHPlyr[row].setCaption(values.PlayerBestCount);
        screen.LblHHPC[row].setCaption(values.ComputerBestCount);
        screen.LblWinLosePlyr[row].setCaption(values.PlayerWord);
        screen.LblWinLosePC[row].setCaption(values.ComputerWord);
    }
    screen.LblSkunksPCCnt.setCaption(view.ComputerSkunks);
    screen.LblSkunksPlyrCnt.setCaption(view.PlayerSkunks);
    screen.LblWinsTotalPCCnt.setCaption(view.ComputerGamesWon);
    screen.LblWinsTotalPlyrCnt.setCaption(view.PlayerGamesWon);
}

// One small suit picture drawn evenly from those of the colour set.
void StatisticsScreen::drawSuitPicture()
{
    // The number of choices is summed from the runs, so a changed table needs no other edit.
    const std::span<const SuitRun> runs = suitRuns(m_services.CurrentColourSet());
    int choices = 0;
    for (const SuitRun& run : runs) {
        choices += run.last - run.first + 1;
    }
    // The steps below take the draw as 1 to choices. Orange has 4 + 8 + 4 = 16 choices: a draw of
    // 7 is past the first run, becomes 7 - 4 = 3 and picks picture 25 + 3 - 1 = 27 from the
    // second.
    int draw = m_random.roll(choices);
    for (const SuitRun& run : runs) {
        const int length = run.last - run.first + 1;
        if (draw <= length) {
            m_form2.statistics.ImgScoreStats.setPicture(
                m_services.smallSuitPicture(run.first + draw - 1));
            return;
        }
        draw -= length;
    }
}

// Takes back what the opening did: the window and its frame are hidden, then the main window
// accepts input again.
void StatisticsScreen::ImgHideScores_Click()
{
    playSound("KXBZOOMCRD");
    m_form2.hide();
    m_form2.statistics.FrameHighScores.setVisible(false);
    // Both steps inside use the main window, so they are left out once it is no longer loaded.
    if (m_form1.loaded()) {
        m_form1.setEnabled(true);
        showCloseBox(false);
    }
}

void StatisticsScreen::showCloseBox(bool hover)
{
    showScreenCloseBox(m_form1, m_form2.statistics.ImgHideScores, hover);
}

// SonsHear takes no argument and plays what SoundName holds, so the name has to be stored before
// the call.
void StatisticsScreen::playSound(const char* name)
{
    m_utilities.SoundName = name;
    m_sounds.SonsHear();
}

} // namespace corvandel::shell
