// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form2Statistics.h"

#include "forms/Window.h"

namespace corvandel::windows {

namespace {

using namespace forms::literals;
using forms::Twips;

// Lays out a hidden score board of twelve rows in six columns, with two lines of totals beneath.
// The constructor places the frame, pictures and headings itself and passes the row labels to
// `designColumn`, which styles each one through `designText` and takes its height on the board
// from `kRowTops`. The totals go straight to `designText` with the same left edges and widths, so
// they line up under their columns. `rowColumns` hands out the six columns for work on all the
// rows.
constexpr forms::Colour kStatisticsRowText = forms::rgb(64, 64, 64);
// The steps repeat as 315, 315 and 330 twips, so a single fixed step cannot give these tops. Entry
// 0 belongs to row 1.
constexpr std::array<int, 12> kRowTops {
    945, 1260, 1575, 1905, 2220, 2535, 2865, 3180, 3495, 3825, 4140, 4455};
// The best counts sit 15 twips lower than the scores and words of their row.
constexpr int kBestCountDrop = 15;

const forms::Font kNumbers {"Arial", 9, false};
const forms::Font kWords {"Courier New", 8.25, true};

// Gives a label the look shared by rows and totals, with a fixed height of 195 twips. The caption
// is left to the caller.
void designText(forms::Label& label, const forms::Font& font, Twips left, Twips top, Twips width)
{
    label.setBackStyle(forms::BackStyle::Transparent);
    label.setFont(font);
    label.setAlignment(forms::Alignment::Center);
    label.setForeColor(kStatisticsRowText);
    label.move(left, top, width, 195_tw);
}

// Styles labels 1 to 12 of one column; `drop` moves the whole column down. With a drop of 15, row
// 12 lands at 4455 + 15 = 4470.
void designColumn(forms::ControlArray<forms::Label>& column,
    const forms::Font& font,
    Twips left,
    Twips width,
    int drop)
{
    for (int row = 1; row <= 12; ++row) {
        // Labels count from 1 and the table from 0, hence `row - 1`.
        designText(column[row],
            font,
            left,
            Twips {kRowTops[static_cast<std::size_t>(row - 1)] + drop},
            width);
        // The result word columns start with "0" as well, not just the numbers.
        column[row].setCaption("0");
    }
}

} // namespace

// Members are built in the order the header declares them, whatever the order here.
// `FrameHighScores` must stay declared first, because the other controls take it as their parent.
Form2Statistics::Form2Statistics(forms::Window& w)
    : FrameHighScores(w, "FrameHighScores")
    , LblbehindSB(FrameHighScores, "LblbehindSB")
    , ImgScoreBoardBck(FrameHighScores, "ImgScoreBoardBck")
    , ImgSBtitle(FrameHighScores, "ImgSBtitle")
    , ScoreBoardTitle(FrameHighScores, "ScoreBoardTitle")
    , LblStatsPyr(FrameHighScores, "LblStatsPyr")
    , LblMainHautes(FrameHighScores, "LblMainHautes")
    , LblStatsPC(FrameHighScores, "LblStatsPC")
    , LblScorePlyr(FrameHighScores, 1, 12, "LblScorePlyr")
    , LblWinLosePlyr(FrameHighScores, 1, 12, "LblWinLosePlyr")
    , LblHHPlyr(FrameHighScores, 1, 12, "LblHHPlyr")
    , LblHHPC(FrameHighScores, 1, 12, "LblHHPC")
    , LblWinLosePC(FrameHighScores, 1, 12, "LblWinLosePC")
    , LblScorePC(FrameHighScores, 1, 12, "LblScorePC")
    , Line1(FrameHighScores, "Line1")
    , LblSkunksPlyrCnt(FrameHighScores, "LblSkunksPlyrCnt")
    , LblSkunksPlyr(FrameHighScores, "LblSkunksPlyr")
    , LblSkunksPC(FrameHighScores, "LblSkunksPC")
    , LblSkunksPCCnt(FrameHighScores, "LblSkunksPCCnt")
    , LblWinsTotalPlyrCnt(FrameHighScores, "LblWinsTotalPlyrCnt")
    , LblWinsTotalPlyr(FrameHighScores, "LblWinsTotalPlyr")
    , LblWinsTotalPC(FrameHighScores, "LblWinsTotalPC")
    , LblWinsTotalPCCnt(FrameHighScores, "LblWinsTotalPCCnt")
    , ImgScoreStats(FrameHighScores, "ImgScoreStats")
    , ImgFrameHSBckpic(FrameHighScores, "ImgFrameHSBckpic")
    , ImgHideScores(FrameHighScores, "ImgHideScores")
{
    FrameHighScores.setBorderStyle(forms::BorderStyle::None);
    FrameHighScores.move(0_tw, 0_tw, 5540_tw, 5540_tw);
    FrameHighScores.setVisible(false);

    ImgFrameHSBckpic.setStretch(true);
    ImgFrameHSBckpic.move(0_tw, 0_tw, 5540_tw, 5540_tw);
    ImgScoreBoardBck.setStretch(true);
    ImgScoreBoardBck.move(160_tw, 860_tw, 5200_tw, 4800_tw);
    LblbehindSB.setBackColor(forms::colours::kBlack);
    // The band ends at 160 + 855 = 1015 while the board starts at 860, an overlap of 155 twips.
    LblbehindSB.move(160_tw, 160_tw, 5200_tw, 855_tw);
    ImgSBtitle.setStretch(true);
    ImgSBtitle.move(920_tw, 210_tw, 3655_tw, 380_tw);
    ScoreBoardTitle.setBackStyle(forms::BackStyle::Transparent);
    ScoreBoardTitle.setFont(forms::Font {"Arial", 14.25, true});
    ScoreBoardTitle.setForeColor(forms::colours::kWhite);
    ScoreBoardTitle.setAlignment(forms::Alignment::Center);
    ScoreBoardTitle.move(960_tw, 220_tw, 3600_tw, 360_tw);
    ScoreBoardTitle.setCaption("S C O R E - B O A R D");
    ImgHideScores.setStretch(true);
    ImgHideScores.move(5150_tw, 210_tw, 165_tw, 165_tw);
    ImgHideScores.setToolTipText("hide Scores");

    const forms::Font headings {"Arial", 8, true};
    for (forms::Label* heading : {&LblStatsPyr, &LblMainHautes, &LblStatsPC}) {
        heading->setBackStyle(forms::BackStyle::Transparent);
        heading->setFont(headings);
        heading->setForeColor(forms::colours::kWhite);
        heading->setAlignment(forms::Alignment::Center);
    }
    LblStatsPyr.move(240_tw, 615_tw, 1995_tw, 195_tw);
    LblStatsPyr.setCaption("PLAYER - STATS");
    LblMainHautes.move(2280_tw, 630_tw, 975_tw, 195_tw);
    LblMainHautes.setCaption("High Hands");
    LblMainHautes.setToolTipText("per game");
    LblStatsPC.move(3360_tw, 615_tw, 1995_tw, 195_tw);
    LblStatsPC.setCaption("OPPONENT - STATS");

    // The columns run left to right without touching: the first ends at 360 + 540 = 900 and the
    // next starts at 945. A change to a width or left edge has to keep these gaps.
    designColumn(LblScorePlyr, kNumbers, 360_tw, 540_tw, 0);
    designColumn(LblWinLosePlyr, kWords, 945_tw, 1200_tw, 0);
    designColumn(LblHHPlyr, kNumbers, 2160_tw, 540_tw, kBestCountDrop);
    designColumn(LblHHPC, kNumbers, 2880_tw, 540_tw, kBestCountDrop);
    designColumn(LblWinLosePC, kWords, 3435_tw, 1200_tw, 0);
    designColumn(LblScorePC, kNumbers, 4665_tw, 540_tw, 0);

    Line1.setBorderStyle(forms::LineStyle::Dot);
    Line1.setBorderColor(kStatisticsRowText);
    // Both ends have x = 2760, so the line is vertical. It stands between the two best count
    // columns, which end at 2700 and start at 2880.
    Line1.setEnds(2760_tw, 960_tw, 2760_tw, 4560_tw);

    designText(LblSkunksPlyrCnt, kNumbers, 360_tw, 4785_tw, 540_tw);
    designText(LblSkunksPlyr, kWords, 945_tw, 4785_tw, 1200_tw);
    designText(LblSkunksPC, kWords, 3435_tw, 4785_tw, 1200_tw);
    designText(LblSkunksPCCnt, kNumbers, 4665_tw, 4785_tw, 540_tw);
    designText(LblWinsTotalPlyrCnt, kNumbers, 360_tw, 5100_tw, 540_tw);
    designText(LblWinsTotalPlyr, kWords, 945_tw, 5100_tw, 1200_tw);
    designText(LblWinsTotalPC, kWords, 3435_tw, 5100_tw, 1200_tw);
    designText(LblWinsTotalPCCnt, kNumbers, 4665_tw, 5100_tw, 540_tw);
    LblSkunksPlyr.setCaption("Skunks");
    LblSkunksPC.setCaption("Skunks");
    LblWinsTotalPlyr.setCaption("Victories");
    LblWinsTotalPC.setCaption("Victories");

    ImgScoreStats.setStretch(true);
    ImgScoreStats.move(2460_tw, 4680_tw, 600_tw, 600_tw);
}

// Lists the columns in their order on screen, left to right. The pointers lead to members of this
// object and must not outlive it.
std::array<forms::ControlArray<forms::Label>*, 6> Form2Statistics::rowColumns()
{
    return {&LblScorePlyr, &LblWinLosePlyr, &LblHHPlyr, &LblHHPC, &LblWinLosePC, &LblScorePC};
}

} // namespace corvandel::windows
