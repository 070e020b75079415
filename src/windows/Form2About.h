// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel window's about box, which also serves as the splash while the game loads: two
// pictures, the title strip, the version, the updater link, the credits, the two web links and
// the rights notice.

#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Timer.h"

namespace corvandel::forms {
class Window;
} // namespace corvandel::forms

namespace corvandel::windows {

struct Form2About
{
    explicit Form2About(forms::Window& w);

    forms::Frame FrameAbout;
    forms::Image ImgFrameAboutBckpic;
    forms::Image ImgNow;
    forms::Image ImgAbtTop;
    forms::Label Label30;
    forms::Label LblVersionQ;
    forms::Image ImgUpdater;
    forms::Label LabelGetVer;
    forms::Label LblAcknowledge;
    forms::Label LblCreditsList;
    forms::Image ImgUpdater2;
    forms::Label LblWebsitehome;
    forms::Image ImgUpdater3;
    forms::Label LblSupport;
    forms::Label Label34;

    // Swaps the credits on its first tick and closes the box on its second: 3500 ms, off.
    forms::Timer TimerAbout;
};

} // namespace corvandel::windows
