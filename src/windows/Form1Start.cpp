// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Form1Start.h"

#include "forms/Window.h"

#include <chrono>

namespace corvandel::windows {

namespace {

// Lays out the main window as the small start window. The title bar's controls lie in PicTopBrdr,
// the terms choice and the language link in Frame1, and the rest directly on the window. The body
// sets places, fonts and colours, and leaves the close box, the PLAY button, the left border and
// the message line hidden and the timer stopped. Pixel and twip lengths stand side by side, so
// each number must be read with its suffix.
constexpr forms::Colour kOptionsGround = forms::rgb(224, 224, 224);

// Keeps the typeface in one place for the text boxes and the warning at 8.25 points and the two
// options at 9.
forms::Font timesNewRoman(double points)
{
    return forms::Font {"Times New Roman", points, false, false, false};
}

// The two boxes of text side by side: bordered, centred, on white.
void styleTextBox(forms::Label& box)
{
    box.setFont(timesNewRoman(8.25));
    box.setAlignment(forms::Alignment::Center);
    box.setBorderStyle(forms::BorderStyle::FixedSingle);
    box.setBackColor(forms::colours::kWhite);
    box.setWordWrap(true);
}

} // namespace

// PicTopBrdr and Frame1 are passed as containers to the controls that follow them, so the header
// must go on declaring them ahead of those controls.
Form1Start::Form1Start(forms::Window& w)
    : PicTopBrdr(w, "PicTopBrdr")
    , ImgTop(PicTopBrdr, "ImgTop")
    , ImgIcoTtl(PicTopBrdr, "ImgIcoTtl")
    , LblPeriodTtl(PicTopBrdr, "LblPeriodTtl")
    , ImgCloseWndw(PicTopBrdr, "ImgCloseWndw")
    , Image1(w, "Image1")
    , Lbl1Right(w, "Lbl1Right")
    , Lbl2Left(w, "Lbl2Left")
    , LblWarning(w, "LblWarning")
    , Line2a(w, "Line2a")
    , Line2b(w, "Line2b")
    , Line2c(w, "Line2c")
    , LblRightsNotice(w, "LblRightsNotice")
    , Frame1(w, "Frame1")
    , Image2(Frame1, "Image2")
    , LblBlack(Frame1, "LblBlack")
    , Shape3(Frame1, "Shape3")
    , Option1Agree(Frame1, "Option1Agree")
    , Option2Disagree(Frame1, "Option2Disagree")
    , LblTranslate(Frame1, "LblTranslate")
    , ImgLtsPlay(w, "ImgLtsPlay")
    , LblLtsPlay(w, "LblLtsPlay")
    , ImgBottom(w, "ImgBottom")
    , ImgLeft(w, "ImgLeft")
    , ImgRight(w, "ImgRight")
    , ImgBolt1(w, "ImgBolt1")
    , ImgBolt2(w, "ImgBolt2")
    , Lblinfo(w, "Lblinfo")
    , TimerSetupz(w, "TimerSetupz")
{
    using namespace forms::literals;
    using namespace std::chrono_literals;

    PicTopBrdr.move(0_px, 0_px, 4830_px, 300_tw);
    PicTopBrdr.setBorderStyle(forms::BorderStyle::None);
    ImgTop.setStretch(true);
    ImgTop.move(0_tw, 0_tw, 4800_tw, 300_tw);
    ImgIcoTtl.setStretch(true);
    ImgIcoTtl.move(45_tw, 45_tw, 210_tw, 210_tw);
    LblPeriodTtl.move(330_tw, 45_tw, 4160_tw, 225_tw);
    LblPeriodTtl.setFontBold(true);
    LblPeriodTtl.setBackStyle(forms::BackStyle::Transparent);
    ImgCloseWndw.setStretch(true);
    // Ends at 4600 + 165 = 4765, inside the 4800-twip title picture.
    ImgCloseWndw.move(4600_tw, 67_tw, 165_tw, 165_tw);
    ImgCloseWndw.setVisible(false);

    Image1.setStretch(true);
    Image1.move(-45_tw, 300_tw, 4875_tw, 4875_tw);
    // Despite its name this is the left-hand box. Lbl2Left starts at 2420, 10 twips before this
    // one ends at 2430, so no gap opens between them.
    Lbl1Right.move(0_tw, 360_tw, 2430_tw, 2175_tw);
    styleTextBox(Lbl1Right);
    Lbl2Left.move(2420_tw, 360_tw, 2430_tw, 2175_tw);
    styleTextBox(Lbl2Left);
    // The warning lies over the top of the right-hand box, so its ground is transparent to let the
    // white box show through.
    LblWarning.move(2980_tw, 420_tw, 1420_tw, 200_tw);
    LblWarning.setFont(timesNewRoman(8.25));
    LblWarning.setFontBold(true);
    LblWarning.setBackStyle(forms::BackStyle::Transparent);
    for (forms::Line* line : {&Line2a, &Line2b, &Line2c}) {
        line->setBorderWidth(3);
    }
    // Each line has the same x at both ends and so stands upright: one at the left edge, one at
    // the seam between the boxes and one near the right edge. They run from 380 to 2500, a little
    // shorter than the boxes' 360 to 2535.
    Line2a.setEnds(0_tw, 380_tw, 0_tw, 2500_tw);
    Line2b.setEnds(2420_tw, 380_tw, 2420_tw, 2500_tw);
    Line2c.setEnds(4790_tw, 380_tw, 4790_tw, 2500_tw);
    LblRightsNotice.move(20_tw, 2550_tw, 4820_tw, 200_tw);
    LblRightsNotice.setFont(forms::Font {"Small Fonts", 6.75, false, false, false});
    LblRightsNotice.setBackStyle(forms::BackStyle::Transparent);

    // At 15 twips to the pixel the top is 184 x 15 = 2760 twips, just below the legal notice,
    // which ends at 2750.
    Frame1.move(0_px, 184_px, 4815_tw, 1530_tw);
    Frame1.setBorderStyle(forms::BorderStyle::None);
    Image2.setStretch(true);
    // The same 4875-twip square as Image1, so both stretch their picture to one scale, though this
    // frame is only 1530 high.
    Image2.move(-40_tw, 0_tw, 4875_tw, 4875_tw);
    LblBlack.move(0_tw, 0_tw, 4815_tw, 700_tw);
    // The two option buttons get this same grey, so their own grounds do not stand out from the
    // band behind them.
    LblBlack.setBackColor(kOptionsGround);
    Shape3.move(0_tw, 0_tw, 4820_tw, 720_tw);
    Shape3.setBorderWidth(2);
    Option1Agree.move(160_tw, 60_tw, 4600_tw, 255_tw);
    Option1Agree.setFont(timesNewRoman(9));
    Option1Agree.setBackColor(kOptionsGround);
    Option2Disagree.move(60_tw, 380_tw, 4680_tw, 255_tw);
    Option2Disagree.setFont(timesNewRoman(9));
    Option2Disagree.setBackColor(kOptionsGround);
    // Placed below the grey band, whose outline ends at 720.
    LblTranslate.move(1970_tw, 750_tw, 855_tw, 255_tw);
    LblTranslate.setFont(forms::Font {"MS Sans Serif", 8.25, false, false, true});
    LblTranslate.setAlignment(forms::Alignment::Center);
    LblTranslate.setBackStyle(forms::BackStyle::Transparent);
    LblTranslate.setCaption("English");

    ImgLtsPlay.setStretch(true);
    ImgLtsPlay.move(122_px, 188_px, 76_px, 31_px);
    // The button's picture and caption are separate controls on the window, each hidden on its
    // own, so they have to be shown and hidden together.
    ImgLtsPlay.setVisible(false);
    LblLtsPlay.move(126_px, 195_px, 68_px, 18_px);
    LblLtsPlay.setFontBold(true);
    LblLtsPlay.setForeColor(forms::colours::kWhite);
    LblLtsPlay.setAlignment(forms::Alignment::Center);
    LblLtsPlay.setBackStyle(forms::BackStyle::Transparent);
    LblLtsPlay.setVisible(false);

    ImgBottom.setStretch(true);
    ImgBottom.move(0_px, 225_px, 4800_px, 6_px);
    ImgRight.setStretch(true);
    ImgRight.move(11670_px, 20_px, 20_px, 560_px);
    ImgBolt2.move(11680_px, 0_px, 20_px, 20_px);
    // The left border and its corner only carry the skin's pictures to the game window's frame.
    ImgLeft.setStretch(true);
    // The same place and size as ImgLeft2 in the game window's frame.
    ImgLeft.move(0_px, 20_px, 20_px, 560_px);
    ImgLeft.setVisible(false);
    ImgBolt1.setStretch(true);
    ImgBolt1.move(0_px, 0_px, 20_px, 20_px);
    ImgBolt1.setVisible(false);

    // The line ends at 210 + 15 = 225 pixels, exactly where the bottom bar begins.
    Lblinfo.move(0_px, 210_px, 320_px, 15_px);
    Lblinfo.setFont(forms::Font {"Arial", 8, false});
    Lblinfo.setAlignment(forms::Alignment::Center);
    Lblinfo.setBackStyle(forms::BackStyle::Transparent);
    Lblinfo.setVisible(false);

    TimerSetupz.setInterval(1500ms);
    TimerSetupz.setEnabled(false);
}

} // namespace corvandel::windows
