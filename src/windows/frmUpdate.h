// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The updater window: the two versions, the heading, the button over its picture, the message
// and status lines, the card-suit picture and the hint to visit the site, all in the main panel
// over a backdrop, and the download panel with its two status lines, progress bar and status
// bar. Places are in twips.

#include "forms/Frame.h"
#include "forms/Image.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"
#include "forms/ProgressBar.h"
#include "forms/StatusBar.h"
#include "forms/Timer.h"
#include "forms/Window.h"

namespace corvandel::windows {

class frmUpdate : public forms::Window
{
public:
    // The colours at design, which each opening gives back before the skin's.
    static constexpr forms::Colour kDesignTextColour = forms::rgb(11, 128, 254);
    static constexpr forms::Colour kDesignTitleColour = forms::colours::kWhite;
    static constexpr forms::Colour kDesignButtonTextColour = forms::colours::kBlack;
    static constexpr forms::Colour kDesignLineColour = forms::rgb(70, 86, 120);

    explicit frmUpdate(forms::Desktop& desktop);

    // Every control back to its state at design, as each opening starts: captions, visibility,
    // places, tooltips and timers. Pictures and colours are the look's to give.
    void restoreDesign();
    // The download panel over the lower part of the window, or out of sight below it.
    void showDownloadPanel();
    void hideDownloadPanel();
    // The download panel's two status lines share the room above its progress bar: each keeps
    // its one line while both fit there; a longer caption takes the room its lines need, and
    // when the room is short both take their share of it and shrink their type alike.
    void fitStatusLines();

    forms::Frame FrameUpdate;
    forms::Image ImgBack;
    forms::PictureBox PicTopBrdr;
    forms::Image ImgTop;
    forms::Image ImgRedPyer;
    forms::Label LblPeriodTtl;
    forms::Image ImgCloseWndw;
    forms::Label LblCIV;
    forms::Label LblADV;
    forms::Label LabelX1;
    forms::Image ImgUpdater;
    forms::Label LblUpdater;
    forms::Label LabelX2;
    forms::Label LabelX3;
    forms::Label LabelX6;
    // Over the hint, which leaves a gap in its text for it.
    forms::Image ImgSmily;
    forms::Line Line1;
    forms::Line Line2;
    forms::Line Line3;

    forms::Frame FrameDownLoad;
    forms::Image ImgBack1;
    forms::Label LabelEtat1;
    forms::Label LabelEtat2;
    forms::ProgressBar ProgressBar;
    forms::StatusBar sbStatus;
    forms::Line Line4;
    forms::Line Line5;
    forms::Line Line6;

    forms::Timer TimerDownload; // the countdown to the check
    forms::Timer TimerCNT; // the elapsed time of a transfer
};

} // namespace corvandel::windows
