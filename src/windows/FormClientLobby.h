// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lobby of the lobby window: the table of ten waiting opponents, the name and group boxes,
// the hints, the Find Opponent button, the notify box, and the request panel in which a request
// is answered or followed. Everything lies in the frame `FrameOpponents`; places in twips.

#include "forms/CheckBox.h"
#include "forms/ControlArray.h"
#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Shape.h"
#include "forms/TextBox.h"
#include "forms/Timer.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct FormClientLobby
{
    // The design colours of the hints and of the rows' status letters.
    static constexpr forms::Colour kHintColour = forms::rgb(64, 64, 64);
    static constexpr forms::Colour kStatusLetterColour = forms::rgb(40, 40, 64);

    explicit FormClientLobby(forms::Window& window);
    FormClientLobby(const FormClientLobby&) = delete;
    FormClientLobby& operator=(const FormClientLobby&) = delete;

    forms::Frame FrameOpponents;
    forms::Image ImgFrameOppoBck;
    forms::Image ImgOppoBoardBck;
    forms::Image ImgHideOpponents;
    // Row 0 holds the column heads, rows 1..10 the opponents.
    forms::ControlArray<forms::Label> LblPickOpponent;
    forms::ControlArray<forms::Label> LblGameType;
    forms::ControlArray<forms::Label> LblWinsLosses;
    forms::ControlArray<forms::Label> LblARS; // 1..10
    forms::Label LblNamePlyr;
    forms::TextBox TxtNamePlyr;
    forms::Label LblGroupName;
    forms::TextBox TxtGroupName;
    forms::Label LblNetInfo;
    forms::Label LblNetWarning;
    forms::Label LblGroupeInfo;
    forms::Image ImgGoOnline;
    forms::Label LblGoOnline;
    forms::Label LblAviser;
    forms::CheckBox Check1Aviser;

    // The request panel.
    forms::Frame FrameRequest;
    forms::Shape ShapeRequest;
    forms::Label LblRqstop;
    forms::Label LblRqstmid;
    forms::Label LblRqstName;
    forms::Label LblRqstType;
    forms::Label LblRqstWins;
    forms::Label LblConfirmation;
    forms::Image ImgRequestYes;
    forms::Image ImgRequestNo;
    forms::Image ImgBeginNow;
    forms::Label LblRequestYes;
    forms::Label LblRequestNo;
    forms::Label LblBeginNow;
    forms::Label LblAnnulerGame;
    forms::Label LblOrdiCont;

    forms::Timer TimerMessageVar;
    forms::Timer TimerBeginGameServer;
};

} // namespace corvandel::windows
