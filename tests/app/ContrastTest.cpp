// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of the splash, the start window, the game window, the statistics, the lobby, the
// updater, the about box and the own-picture chooser reads in every colour set: the WCAG 2
// contrast between the text's colour and the median of what lies behind it reaches 4.5 to 1, or 3
// to 1 for large text, in every launch and state of the window that the set's readings cover (the
// splash's colours before and after the start-up skin, the start-up skin's picks, both layouts,
// every board, every panel style, every backdrop of the updater, the pulse at its full colour).

#include "forms/Contrast.h"

#include "app/testing/ContrastGallery.h"
#include "app/testing/WindowTexts.h"
#include "pictures/ColourSet.h"
#include "support/ColourChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace corvandel::testing {
namespace {

using pictures::ColourSet;

struct WindowTexts
{
    const char* window;
    ControlNames controls;
    // Of them, those on a ground where no stripe may run through a text: it reads on nine tenths
    // of the pixels behind it, not only on their median.
    ControlNames evenGround = {};
};

// The text-bearing controls of each window (the elements of an array are one control).
const std::array<WindowTexts, 8> kWindows {{
    {"Start", kStartTexts},
    {"Game",
        joined(joined(kGameFrameTexts, joined(kBoardTexts, kScoreDetailTexts)),
            joined(kCribOptionsTexts,
                {"LblAnnouncePts",
                    "Lbl2PyrLimit",
                    "Lblinfo2",
                    "LblDiscardNfo",
                    "LblBoardColor",
                    "LblSetColor",
                    "LblShowCribOptions",
                    "LblInstruct",
                    "LblHighScores",
                    "LblMusic",
                    "LblAboutPix",
                    "LblCancelGame",
                    "LblWinner",
                    "LblShuffleDeal",
                    "LblDiscard",
                    "LblBrasser",
                    "LblPyrSayGo",
                    "LblNewGame",
                    "LblGOPlyr",
                    "LblGOPC",
                    "LblCntDwnEnd",
                    "LblCancel"}))},
    {"Statistics", kStatisticsTexts},
    {"Lobby",
        joined(joined(kLobbyTexts, {"TxtNamePlyr", "TxtGroupName"}),
            joined(kRequestTexts,
                {"LblConfirmation",
                    "LblRequestYes",
                    "LblRequestNo",
                    "LblBeginNow",
                    "LblAnnulerGame",
                    "LblOrdiCont"}))},
    {"Updater",
        joined(kUpdaterTexts, kDownloadTexts),
        // LabelX6 leaves a gap in its line for the card suit, which lies behind its box.
        {"LblCIV", "LblADV", "LabelX1", "LabelX2", "LabelX3", "LabelEtat1", "LabelEtat2"}},
    {"Splash", kAboutTexts},
    {"About", kAboutTexts},
    {"Chooser", kChooserTexts},
}};

struct Row
{
    ColourSet set;
    std::string window;
    std::string control;
    bool evenGround = false;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << pictures::colourSetWord(row.set) << " " << row.window << " " << row.control;
}

std::vector<Row> allRows()
{
    std::vector<Row> rows;
    for (const ColourSet set : pictures::kColourSets) {
        for (const WindowTexts& window : kWindows) {
            for (const char* control : window.controls) {
                const bool even = std::ranges::any_of(window.evenGround,
                    [control](const char* name) { return std::string_view(name) == control; });
                rows.push_back({set, window.window, control, even});
            }
        }
    }
    return rows;
}

std::vector<Row> evenGroundRows()
{
    std::vector<Row> rows = allRows();
    std::erase_if(rows, [](const Row& row) { return !row.evenGround; });
    return rows;
}

class ContrastTest : public ::testing::TestWithParam<Row>
{
public:
    // Each colour set's windows are launched and read once, for all of its rows and for the
    // check that every text has a row.
    static ReadingsOfSets s_readings;
};

ReadingsOfSets ContrastTest::s_readings {readTextsOfColourSet};

std::string describe(const TextReading& reading)
{
    std::ostringstream out;
    out << reading.look << ": ";
    forms::PrintTo(reading.ground.text, &out);
    out << " on ";
    forms::PrintTo(reading.ground.ground, &out);
    out << " reads " << forms::contrastRatio(reading.ground.text, reading.ground.ground)
        << " to 1, needs " << forms::neededContrast(reading.ground.font);
    return out.str();
}

// The readings of the row's text, which must have shown.
std::vector<const TextReading*> readingsOfRow(const Row& row)
{
    std::vector<const TextReading*> found;
    for (const TextReading& reading : ContrastTest::s_readings.of(row.set)) {
        if (reading.window == row.window && reading.control == row.control) {
            found.push_back(&reading);
        }
    }
    EXPECT_FALSE(found.empty()) << "the text never showed";
    return found;
}

TEST_P(ContrastTest, TextReadsOnWhatLiesBehindIt)
{
    for (const TextReading* reading : readingsOfRow(GetParam())) {
        const TextGround& text = reading->ground;
        EXPECT_GE(forms::contrastRatio(text.text, text.ground), forms::neededContrast(text.font))
            << describe(*reading);
    }
}

std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    return std::string(pictures::colourSetWord(info.param.set)) + "_" + info.param.window + "_"
        + info.param.control;
}

INSTANTIATE_TEST_SUITE_P(SetWindowControl, ContrastTest, ::testing::ValuesIn(allRows()), rowName);

// The least room between a text's ink and its window's top edge, where the window's rim or bar
// lies.
constexpr int kTopClearancePx = 3;

// The text keeps clear of its window's top edge: no letter touches the rim there or is cut by
// the edge.
TEST_P(ContrastTest, TextKeepsClearOfItsWindowsTop)
{
    for (const TextReading* reading : readingsOfRow(GetParam())) {
        const QRect& ink = reading->ground.box;
        EXPECT_GE(ink.top(), reading->windowRect.top() + kTopClearancePx)
            << reading->look << ": the ink at " << ink.x() << "," << ink.y() << " " << ink.width()
            << "x" << ink.height();
    }
}

class EvenGroundTest : public ContrastTest
{ };

// The least contrast that a text keeps on the part of its ground nearest its own luminance: the
// floor WCAG 2 sets for large text. A stripe through the text falls below it, the grain of a
// cloth or a stone does not.
constexpr double kStripeFloor = 3.0;

// No stripe or streak of the ground runs through the text: it keeps the floor on the pixels
// behind it a tenth of the way in from those nearest its own luminance.
TEST_P(EvenGroundTest, NoStripeRunsThroughTheText)
{
    for (const TextReading* reading : readingsOfRow(GetParam())) {
        const TextGround& text = reading->ground;
        EXPECT_GE(forms::contrastRatio(text.text, text.stripe), kStripeFloor)
            << "the stripe reads " << forms::contrastRatio(text.text, text.stripe) << " to 1; "
            << describe(*reading);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SetWindowControl, EvenGroundTest, ::testing::ValuesIn(evenGroundRows()), rowName);

// The table leaves out no text that a window shows.
TEST_F(ContrastTest, EveryTextShownHasARow)
{
    std::set<std::string> rows;
    for (const WindowTexts& window : kWindows) {
        for (const char* control : window.controls) {
            rows.insert(std::string(window.window) + " " + control);
        }
    }
    expectEveryTextHasARow(s_readings, rows, [](const TextReading& reading) {
        return reading.window + " " + reading.control;
    });
}

} // namespace
} // namespace corvandel::testing
