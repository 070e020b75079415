// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a player meets reads on the pixels beneath it, in every colour set: a tour of the
// screens (the start window, the side windows the menu opens, and a game of 61 points played
// through the table from BEGIN to its winner and Once More) in each of the seven colour sets. At
// each step every text a window shows is painted with and without its text, and its ink, as
// antialiasing leaves it, is measured against the pixels it covers: the median over the ink on
// the darker half of its ground and over the ink on the lighter half both reach 4.5 to 1, or 3 to
// 1 for large text. The captions over the cards and the table's pictures reach it as well against
// the pixels right beside their strokes, but for the tenth where they read least: thin lines that
// cross the letters count.

#include "app/testing/ScreenTour.h"
#include "app/testing/WindowTexts.h"
#include "forms/Contrast.h"
#include "pictures/ColourSet.h"
#include "support/ColourChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace corvandel::testing {
namespace {

using pictures::ColourSet;

struct StepTexts
{
    const char* window;
    const char* step;
    ControlNames controls;
};

// The texts the game window shows all through a game.
const ControlNames kAlwaysOnTheTable =
    joined(kGameFrameTexts, joined(kBoardTexts, kScoreDetailTexts));

// The game window at a step: the texts always there, and these.
StepTexts onTheTable(const char* step, const ControlNames& more)
{
    return {"Game", step, joined(kAlwaysOnTheTable, more)};
}

// The texts each window shows at each step of the tour.
const std::vector<StepTexts> kTourSteps {
    {"Start", "start window", kStartTexts},
    onTheTable("the table", {"LblAnnouncePts"}),
    {"Statistics", "statistics", kStatisticsTexts},
    {"About", "about box", kAboutTexts},
    {"About", "about box, other credits", kAboutTexts},
    {"Instructions", "instructions page 1", {"LblInstructPage"}},
    {"Instructions", "instructions page 2", {"LblInstructPage"}},
    {"Instructions", "instructions page 3", {"LblInstructPage"}},
    {"Chooser", "chooser", kChooserTexts},
    {"Updater", "updater on Tubes", kUpdaterTexts},
    {"Updater", "updater on Tubes, downloading", kDownloadTexts},
    {"Updater", "updater on Velour", kUpdaterTexts},
    {"Updater", "updater on Velour, downloading", kDownloadTexts},
    {"Lobby", "lobby", kLobbyTexts},
    {"Lobby", "lobby's boxes", {"TxtNamePlyr", "TxtGroupName"}},
    {"Lobby", "incoming request", joined(kRequestTexts, {"LblRequestYes", "LblRequestNo"})},
    {"Lobby", "request accepted", joined(kRequestTexts, {"LblConfirmation", "LblBeginNow"})},
    {"Lobby",
        "lost link",
        joined(kRequestTexts, {"LblConfirmation", "LblAnnulerGame", "LblOrdiCont"})},
    onTheTable("crib options", joined({"LblAnnouncePts"}, kCribOptionsTexts)),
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
    // The show's big digits, drawn whole behind the breakdown.
    onTheTable("the show, a hand counted", {"LblAnnouncePts", "ImgPts311"}),
    onTheTable("the show, the crib counted", {"LblAnnouncePts", "ImgPts311"}),
    // "Begin Dealing Out Cards When Ready".
    onTheTable("the deal prompt",
        {"LblAnnouncePts", "LblDiscardNfo", "Lblinfo2", "LblBrasser", "ImgPts311"}),
    onTheTable("the game's end", {"LblAnnouncePts", "LblWinner", "LblNewGame"}),
    onTheTable("once more", {"Lblinfo2"}),
};

// The captions laid over the cards and the table's pictures, whose ground may be crossed by
// lines of another lightness: their ink also reads against the pixels right beside its strokes.
const std::set<std::string> kReadBesideTheStrokes {"LblGOPlyr", "LblGOPC"};
// So do the show's big digit and the breakdown labels in front of it, while the show's count
// stands (the play's count digits stand in front of the labels, whole).
const std::set<std::string> kShowSteps {
    "the show, a hand counted", "the show, the crib counted", "the deal prompt"};
const std::set<std::string> kReadBesideTheShowsDigit = [] {
    std::set<std::string> names {"ImgPts311"};
    names.insert(kScoreDetailTexts.begin(), kScoreDetailTexts.end());
    return names;
}();

bool readBesideTheStrokes(const std::string& step, const std::string& control)
{
    return kReadBesideTheStrokes.contains(control)
        || (kShowSteps.contains(step) && kReadBesideTheShowsDigit.contains(control));
}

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
    // text has a row.
    static ReadingsOfSets s_readings;
};

ReadingsOfSets ScreenContrastTest::s_readings {tourTheScreens};

std::string describeInk(const TextReading& reading)
{
    const TextGround& text = reading.ground;
    std::ostringstream out;
    forms::PrintTo(text.text, &out);
    out << " on ";
    forms::PrintTo(text.ground, &out);
    out << ": its ink reads " << text.inkOnDarkerGround
        << " to 1 on the darker half of its ground, " << text.inkOnLighterGround
        << " to 1 on the lighter half, " << text.inkBesideStrokes
        << " to 1 on the pixels right beside its strokes; needs "
        << forms::neededContrast(text.font);
    return out.str();
}

TEST_P(ScreenContrastTest, TheInkReadsOnThePixelsUnderIt)
{
    const TourRow& row = GetParam();
    int readings = 0;
    for (const TextReading& reading : s_readings.of(row.set)) {
        if (reading.window != row.window || reading.look != row.step
            || reading.control != row.control) {
            continue;
        }
        ++readings;
        const TextGround& text = reading.ground;
        const double needed = forms::neededContrast(text.font);
        EXPECT_GE(std::min(text.inkOnDarkerGround, text.inkOnLighterGround), needed)
            << describeInk(reading);
        if (readBesideTheStrokes(row.step, row.control)) {
            EXPECT_GE(text.inkBesideStrokes, needed) << describeInk(reading);
        }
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
    std::set<std::string> rows;
    for (const StepTexts& step : kTourSteps) {
        for (const char* control : step.controls) {
            rows.insert(std::string(step.window) + ", " + step.step + ", " + control);
        }
    }
    expectEveryTextHasARow(s_readings, rows, [](const TextReading& reading) {
        return reading.window + ", " + reading.look + ", " + reading.control;
    });
}

} // namespace
} // namespace corvandel::testing
