// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a player meets reads on the pixels beneath it, in every colour set: a tour of the
// screens (the start window, the side windows the menu opens, and a game of 61 points played
// through the table from BEGIN to its winner and Once More) in each of the seven colour sets. At
// each step every text a window shows is painted with and without its text, and its ink, as
// antialiasing leaves it, is measured against the pixels it covers: the median over the ink on
// the darker half of its ground and over the ink on the lighter half both reach 4.5 to 1, or 3 to
// 1 for large text.

#include "app/testing/ScreenTour.h"
#include "forms/Contrast.h"
#include "pictures/ColourSet.h"
#include "support/ColourChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace corvandel::testing {
namespace {

using pictures::ColourSet;
using ControlNames = std::vector<const char*>;

struct StepTexts
{
    const char* window;
    const char* step;
    ControlNames controls;
};

// The game window's title bar and its bottom bar, the board's names and the score details, shown
// through a whole game.
const ControlNames kAlwaysOnTheTable {"LblMainOps",
    "LblPeriodTtl2",
    "LblinfoPts",
    "LblOnBoardPC",
    "LblOnBoardPyr",
    "LblOnBoardPtsPC",
    "LblOnBoardPtsPyr",
    "LblAnnounceName",
    "Lbl15s",
    "LblPairs",
    "LblRuns",
    "LblFlush",
    "LblJack",
    "Lbl15sCrib",
    "LblPairsCrib",
    "LblRunsCrib",
    "LblFlushCrib",
    "LblJackCrib",
    "LblMarathonXmsg"};

// The game window at a step: the texts always there, and these.
StepTexts onTheTable(const char* step, const ControlNames& more)
{
    ControlNames controls = kAlwaysOnTheTable;
    controls.insert(controls.end(), more.begin(), more.end());
    return {"Game", step, controls};
}

// The texts each window shows at each step of the tour.
const std::vector<StepTexts> kTourSteps {
    {"Start",
        "start window",
        {"LblPeriodTtl",
            "Lbl1Right",
            "Lbl2Left",
            "LblWarning",
            "LblRightsNotice",
            "LblTranslate",
            "Option1Agree",
            "Option2Disagree",
            "LblLtsPlay"}},
    onTheTable("the table", {"LblAnnouncePts"}),
    {"Statistics",
        "statistics",
        {"ScoreBoardTitle",
            "LblStatsPyr",
            "LblMainHautes",
            "LblStatsPC",
            "LblScorePlyr",
            "LblWinLosePlyr",
            "LblHHPlyr",
            "LblHHPC",
            "LblWinLosePC",
            "LblScorePC",
            "LblSkunksPlyrCnt",
            "LblSkunksPlyr",
            "LblSkunksPC",
            "LblSkunksPCCnt",
            "LblWinsTotalPlyrCnt",
            "LblWinsTotalPlyr",
            "LblWinsTotalPC",
            "LblWinsTotalPCCnt"}},
    {"About",
        "about box",
        {"Label30",
            "LblVersionQ",
            "LabelGetVer",
            "LblAcknowledge",
            "LblCreditsList",
            "LblWebsitehome",
            "LblSupport",
            "Label34"}},
    {"About",
        "about box, other credits",
        {"Label30",
            "LblVersionQ",
            "LabelGetVer",
            "LblAcknowledge",
            "LblCreditsList",
            "LblWebsitehome",
            "LblSupport",
            "Label34"}},
    {"Instructions", "instructions page 1", {"LblInstructPage"}},
    {"Instructions", "instructions page 2", {"LblInstructPage"}},
    {"Instructions", "instructions page 3", {"LblInstructPage"}},
    {"Chooser",
        "chooser",
        {"LblChoixPuzPix",
            "LblBcksChx",
            "LabelWidth",
            "LabelHeight",
            "LabelISize",
            "LblPickFile",
            "LblPickDone"}},
    {"Updater",
        "updater on Tubes",
        {"LblPeriodTtl",
            "LblCIV",
            "LblADV",
            "LabelX1",
            "LblUpdater",
            "LabelX2",
            "LabelX3",
            "LabelX6"}},
    {"Updater", "updater on Tubes, downloading", {"LabelEtat1", "LabelEtat2"}},
    {"Updater",
        "updater on Velour",
        {"LblPeriodTtl",
            "LblCIV",
            "LblADV",
            "LabelX1",
            "LblUpdater",
            "LabelX2",
            "LabelX3",
            "LabelX6"}},
    {"Updater", "updater on Velour, downloading", {"LabelEtat1", "LabelEtat2"}},
    {"Lobby",
        "lobby",
        {"LblPickOpponent",
            "LblGameType",
            "LblWinsLosses",
            "LblNamePlyr",
            "LblGroupName",
            "LblNetInfo",
            "LblNetWarning",
            "LblGroupeInfo",
            "LblGoOnline",
            "LblAviser"}},
    {"Lobby", "lobby's boxes", {"TxtNamePlyr", "TxtGroupName"}},
    {"Lobby",
        "incoming request",
        {"LblRqstop",
            "LblRqstmid",
            "LblRqstName",
            "LblRqstType",
            "LblRqstWins",
            "LblRequestYes",
            "LblRequestNo"}},
    {"Lobby",
        "request accepted",
        {"LblRqstop",
            "LblRqstmid",
            "LblRqstName",
            "LblRqstType",
            "LblRqstWins",
            "LblConfirmation",
            "LblBeginNow"}},
    {"Lobby",
        "lost link",
        {"LblRqstop",
            "LblRqstmid",
            "LblRqstName",
            "LblRqstType",
            "LblRqstWins",
            "LblConfirmation",
            "LblAnnulerGame",
            "LblOrdiCont"}},
    onTheTable("crib options",
        {"LblAnnouncePts",
            "LblCribOptionsTtl",
            "LblPaquets",
            "LblSpeedGameYN",
            "LblBegin",
            "LblSkunk",
            "LblSkunkYN",
            "LblSkunkX",
            "LblMarathon",
            "LblColorNumero",
            "LblWebOpponent"}),
    // The status line from its first message on.
    onTheTable("cut for the deal", {"Lblinfo2"}),
    onTheTable(
        "cut for the deal, the deck to click", {"LblAnnouncePts", "LblDiscardNfo", "Lblinfo2"}),
    onTheTable("the first deal to shuffle",
        {"LblAnnouncePts", "LblDiscardNfo", "Lblinfo2", "LblShuffleDeal"}),
    onTheTable("the deal", {"LblAnnouncePts", "Lblinfo2"}),
    onTheTable("throws", {"LblAnnouncePts", "LblDiscardNfo", "Lblinfo2"}),
    onTheTable("throws, one chosen", {"LblAnnouncePts"}),
    // The prompt to take a throw back lies over the thrown cards and the cloth around them.
    onTheTable(
        "throws, both chosen", {"LblAnnouncePts", "LblDiscardNfo", "Lblinfo2", "LblDiscard"}),
    onTheTable("start card cut", {"LblAnnouncePts", "LblDiscardNfo", "Lblinfo2"}),
    onTheTable("the play", {"LblAnnouncePts", "LblDiscardNfo", "Lblinfo2", "LblGOPlyr"}),
    // The captions beside the cards, over the crib pile or the cloth, each time a card comes.
    {"Game", "the play, Play", {"LblGOPlyr"}},
    {"Game", "the play, Playing", {"LblGOPC"}},
    {"Game", "the play, GO", {"LblGOPlyr", "LblGOPC"}},
    onTheTable("the show, a hand counted", {"LblAnnouncePts"}),
    onTheTable("the show, the crib counted", {"LblAnnouncePts"}),
    // "Begin Dealing Out Cards When Ready".
    onTheTable("the deal prompt", {"LblAnnouncePts", "LblDiscardNfo", "Lblinfo2", "LblBrasser"}),
    onTheTable("the game's end", {"LblAnnouncePts", "LblWinner", "LblNewGame"}),
    onTheTable("once more", {"Lblinfo2"}),
};

struct TourRow
{
    ColourSet set;
    std::string window;
    std::string step;
    std::string control;
};

void PrintTo(const TourRow& row, std::ostream* out)
{
    *out << pictures::colourSetWord(row.set) << ", " << row.window << ", " << row.step << ", "
         << row.control;
}

std::vector<TourRow> tourRows()
{
    std::vector<TourRow> rows;
    for (const ColourSet set : pictures::kColourSets) {
        for (const StepTexts& step : kTourSteps) {
            for (const char* control : step.controls) {
                rows.push_back({set, step.window, step.step, control});
            }
        }
    }
    return rows;
}

class ScreenContrastTest : public ::testing::TestWithParam<TourRow>
{
public:
    // Each colour set's tour is made once, for all of its rows and for the check that every
    // text has a row; the readings stay until the process ends.
    static const std::vector<TextReading>& readingsOf(ColourSet set)
    {
        auto found = s_readings.find(set);
        if (found == s_readings.end()) {
            found = s_readings.emplace(set, tourTheScreens(set)).first;
        }
        return found->second;
    }

private:
    static std::map<ColourSet, std::vector<TextReading>> s_readings;
};

std::map<ColourSet, std::vector<TextReading>> ScreenContrastTest::s_readings;

std::string describeInk(const TextReading& reading)
{
    const TextGround& text = reading.ground;
    std::ostringstream out;
    forms::PrintTo(text.text, &out);
    out << " on ";
    forms::PrintTo(text.ground, &out);
    out << ": its ink reads " << text.inkOnDarkerGround
        << " to 1 on the darker half of its ground, " << text.inkOnLighterGround
        << " to 1 on the lighter half; needs " << forms::neededContrast(text.font);
    return out.str();
}

TEST_P(ScreenContrastTest, TheInkReadsOnThePixelsUnderIt)
{
    const TourRow& row = GetParam();
    int readings = 0;
    for (const TextReading& reading : readingsOf(row.set)) {
        if (reading.window != row.window || reading.look != row.step
            || reading.control != row.control) {
            continue;
        }
        ++readings;
        const TextGround& text = reading.ground;
        const double needed = forms::neededContrast(text.font);
        EXPECT_GE(std::min(text.inkOnDarkerGround, text.inkOnLighterGround), needed)
            << describeInk(reading);
    }
    EXPECT_GT(readings, 0) << "the text never showed at this step";
}

// Letters, digits and nothing else, each word starting in capitals.
std::string identifierOf(const std::string& words)
{
    std::string name;
    bool startWord = true;
    for (const char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            startWord = true;
            continue;
        }
        name += startWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        startWord = false;
    }
    return name;
}

std::string tourRowName(const ::testing::TestParamInfo<TourRow>& info)
{
    const TourRow& row = info.param;
    return std::string(pictures::colourSetWord(row.set)) + "_" + row.window + "_"
        + identifierOf(row.step) + "_" + row.control;
}

INSTANTIATE_TEST_SUITE_P(
    SetWindowStepControl, ScreenContrastTest, ::testing::ValuesIn(tourRows()), tourRowName);

// The table leaves out no text that a window shows at a step.
TEST_F(ScreenContrastTest, EveryTextShownHasARow)
{
    std::set<std::tuple<std::string, std::string, std::string>> rows;
    for (const StepTexts& step : kTourSteps) {
        for (const char* control : step.controls) {
            rows.emplace(step.window, step.step, control);
        }
    }
    for (const ColourSet set : pictures::kColourSets) {
        std::set<std::tuple<std::string, std::string, std::string>> missing;
        for (const TextReading& reading : readingsOf(set)) {
            if (!rows.contains({reading.window, reading.look, reading.control})) {
                missing.emplace(reading.window, reading.look, reading.control);
            }
        }
        for (const auto& [window, step, control] : missing) {
            ADD_FAILURE() << pictures::colourSetWord(set) << ": " << window << " shows " << control
                          << " at " << step << ", which has no row";
        }
    }
}

} // namespace
} // namespace corvandel::testing
