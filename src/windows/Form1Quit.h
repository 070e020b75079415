// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small quit panel that the game window's close box opens over the play area: a clock with
// the seconds left before the game ends, and a Cancel button; with the one-second timer that
// counts down.
//
// Units: the panel lies on the pixel-scaled play area; everything inside it is in twips.

#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Timer.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct Form1Table;

struct Form1Quit
{
    Form1Quit(forms::Window& window, Form1Table& table);
    Form1Quit(const Form1Quit&) = delete;
    Form1Quit& operator=(const Form1Quit&) = delete;

    forms::Frame FrameQuit;
    forms::Image ImgBckQuit;
    forms::Image ImgCDtime;
    forms::Label LblCntDwnEnd;
    forms::Image ImgCancel;
    forms::Label LblCancel;
    // One step of the countdown a second: 1000 ms, off at design.
    forms::Timer TimerEndMe;
};

} // namespace corvandel::windows
