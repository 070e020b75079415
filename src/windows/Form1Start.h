// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as the small start window: its title bar with the close box, the rules
// summary and legal notice, the start panel with the terms-of-use choice and the language link,
// the PLAY button that agreeing shows, and the set-up timer that steps the start-up.

#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/OptionButton.h"
#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "forms/Timer.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct Form1Start
{
    explicit Form1Start(forms::Window& w);

    // Title bar (its inside in twips).
    forms::PictureBox PicTopBrdr;
    forms::Image ImgTop;
    forms::Image ImgIcoTtl;
    forms::Label LblPeriodTtl;
    forms::Image ImgCloseWndw;

    // The window's face above the start panel.
    forms::Image Image1;
    forms::Label Lbl1Right;
    forms::Label Lbl2Left;
    forms::Label LblWarning;
    forms::Line Line2a;
    forms::Line Line2b;
    forms::Line Line2c;
    forms::Label LblRightsNotice;

    // The start panel (its inside in twips).
    forms::Frame Frame1;
    forms::Image Image2;
    forms::Label LblBlack;
    forms::Shape Shape3;
    forms::OptionButton Option1Agree;
    forms::OptionButton Option2Disagree;
    forms::Label LblTranslate;

    // The PLAY button, shown once the terms are accepted.
    forms::Image ImgLtsPlay;
    forms::Label LblLtsPlay;

    // The window's bottom bar under the PLAY button, and the side borders with their corners.
    forms::Image ImgBottom;
    forms::Image ImgLeft;
    forms::Image ImgRight;
    forms::Image ImgBolt1;
    forms::Image ImgBolt2;

    // The start window's message line.
    forms::Label Lblinfo;

    forms::Timer TimerSetupz;
};

} // namespace corvandel::windows
