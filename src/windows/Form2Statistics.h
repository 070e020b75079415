// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel window's statistics screen: the last twelve won games in rows (each side's final
// score and result word, each side's best hand count) and the win and skunk totals, on a board
// whose pictures follow the colour set.
//
// Units: the frame lies on the twip-scaled panel window; everything inside it is in twips.

#include "forms/ControlArray.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"

#include <array>

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct Form2Statistics
{
    explicit Form2Statistics(forms::Window& w);
    Form2Statistics(const Form2Statistics&) = delete;
    Form2Statistics& operator=(const Form2Statistics&) = delete;

    // The 72 row labels, six columns of twelve.
    std::array<forms::ControlArray<forms::Label>*, 6> rowColumns();

    forms::Frame FrameHighScores;
    // The title's black band lies under the board, which covers its lower edge.
    forms::Label LblbehindSB;
    forms::Image ImgScoreBoardBck;
    forms::Image ImgSBtitle;
    forms::Label ScoreBoardTitle;
    forms::Label LblStatsPyr;
    forms::Label LblMainHautes;
    forms::Label LblStatsPC;
    forms::ControlArray<forms::Label> LblScorePlyr; // 1..12
    forms::ControlArray<forms::Label> LblWinLosePlyr;
    forms::ControlArray<forms::Label> LblHHPlyr;
    forms::ControlArray<forms::Label> LblHHPC;
    forms::ControlArray<forms::Label> LblWinLosePC;
    forms::ControlArray<forms::Label> LblScorePC;
    forms::Line Line1;
    forms::Label LblSkunksPlyrCnt;
    forms::Label LblSkunksPlyr;
    forms::Label LblSkunksPC;
    forms::Label LblSkunksPCCnt;
    forms::Label LblWinsTotalPlyrCnt;
    forms::Label LblWinsTotalPlyr;
    forms::Label LblWinsTotalPC;
    forms::Label LblWinsTotalPCCnt;
    forms::Image ImgScoreStats;
    // The frame picture lies over the rows: its transparent parts let them show through.
    forms::Image ImgFrameHSBckpic;
    forms::Image ImgHideScores;
};

} // namespace corvandel::windows
