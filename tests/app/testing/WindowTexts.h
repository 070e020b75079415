// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text-bearing controls of the side windows and the start window, by the names the text
// readers give them (the elements of a control array are one control).

#include <vector>

namespace corvandel::testing {

using ControlNames = std::vector<const char*>;

// The game window's title and bottom bars, the board's names, and the score details but their
// total, which the table shows all through a game.
inline const ControlNames kGameFrameTexts {"LblMainOps", "LblPeriodTtl2", "LblinfoPts"};
inline const ControlNames kBoardTexts {
    "LblOnBoardPC", "LblOnBoardPyr", "LblOnBoardPtsPC", "LblOnBoardPtsPyr"};
inline const ControlNames kScoreDetailTexts {"LblAnnounceName",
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

// The crib-options panel.
inline const ControlNames kCribOptionsTexts {"LblCribOptionsTtl",
    "LblPaquets",
    "LblSpeedGameYN",
    "LblBegin",
    "LblSkunk",
    "LblSkunkYN",
    "LblSkunkX",
    "LblMarathon",
    "LblColorNumero",
    "LblWebOpponent"};

inline const ControlNames kStartTexts {"LblPeriodTtl",
    "Lbl1Right",
    "Lbl2Left",
    "LblWarning",
    "LblRightsNotice",
    "Option1Agree",
    "Option2Disagree",
    "LblTranslate",
    "LblLtsPlay"};

inline const ControlNames kStatisticsTexts {"ScoreBoardTitle",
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
    "LblWinsTotalPCCnt"};

// The splash is the about box as the game loads.
inline const ControlNames kAboutTexts {"Label30",
    "LblVersionQ",
    "LabelGetVer",
    "LblAcknowledge",
    "LblCreditsList",
    "LblWebsitehome",
    "LblSupport",
    "Label34"};

inline const ControlNames kChooserTexts {"LblChoixPuzPix",
    "LblBcksChx",
    "LabelWidth",
    "LabelHeight",
    "LabelISize",
    "LblPickDone",
    "LblPickFile"};

// The updater's window and the lines of its download panel.
inline const ControlNames kUpdaterTexts {
    "LblPeriodTtl", "LblCIV", "LblADV", "LabelX1", "LblUpdater", "LabelX2", "LabelX3", "LabelX6"};
inline const ControlNames kDownloadTexts {"LabelEtat1", "LabelEtat2"};

// The lobby's table, its boxes' labels, hints and button.
inline const ControlNames kLobbyTexts {"LblPickOpponent",
    "LblGameType",
    "LblWinsLosses",
    "LblNamePlyr",
    "LblGroupName",
    "LblNetInfo",
    "LblNetWarning",
    "LblGroupeInfo",
    "LblGoOnline",
    "LblAviser"};
// The lines of a request to play, each panel layout adding its buttons.
inline const ControlNames kRequestTexts {
    "LblRqstop", "LblRqstmid", "LblRqstName", "LblRqstType", "LblRqstWins"};

// `first`, then `then`.
inline ControlNames joined(const ControlNames& first, const ControlNames& then)
{
    ControlNames all = first;
    all.insert(all.end(), then.begin(), then.end());
    return all;
}

} // namespace corvandel::testing
